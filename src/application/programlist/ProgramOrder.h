#pragma once

#include "data/library/LibraryData.h"
#include "data/program/ProgramListTexts.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::application
{
/** Orders of programs by a column of the program list (ProgramListColumnIds). Texts
    compare naturally, ignoring case; liked programs come before the others; equal keys keep their
    slot order, in either direction. */
namespace ProgramOrder
{
/** The text column sorts by; empty for the number column. */
juce::String sortKey(const data::ProgramListTexts& texts, int column);

/** slots sorted by column; each slot's texts come from the library. */
std::vector<int> sorted(const data::LibraryData& library, std::vector<int> slots, int column, bool descending);
} // namespace ProgramOrder
} // namespace solmira::application
