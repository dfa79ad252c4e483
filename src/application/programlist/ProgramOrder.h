#pragma once

#include "data/library/LibraryData.h"
#include "data/program/ProgramListTexts.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::application
{
/** Orders of programs by a column of the program list, numbered as its column ids (1: number,
    2: name, 3: category, 4: like, 5: timbre, 6: VCO1, 7: VCO2, 8: multi, 9: microtuning). Texts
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
