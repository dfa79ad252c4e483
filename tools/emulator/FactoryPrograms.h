#pragma once

#include "data/library/LibraryData.h"

/** Puts the programs of the factory preset that the librarian carries into the library's program
    slots, in the preset's order; live sets and tunings stay as they are. False, with the library
    unchanged, when the preset cannot be read. */
bool loadFactoryPrograms(solmira::data::LibraryData& library);
