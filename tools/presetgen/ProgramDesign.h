#pragma once

#include "ProgramBuilder.h"
#include "Setting.h"

/** One program of the factory preset as a sound designer notes it: a name, the recipe that gives
    the sound its character, this program's own settings on top, and, for a program of two
    timbres, the recipe of the sub timbre (switched on when the program is fetched).
*/
struct ProgramDesign
{
    const char* name;
    ProgramBuilder::Recipe recipe;
    Settings settings;
    ProgramBuilder::Recipe subRecipe = nullptr;
};
