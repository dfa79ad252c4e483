#pragma once

#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "data/user/UserUnitData.h"

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** What "info" tells about the content of a file, as a tree of plain values: the same tree is
    printed as text or as JSON. Program numbers are one-based, as the user sees them.
*/
struct FileDescription
{
    /** The 500 programs as the program list shows them, the live sets and the twelve user tunings. */
    static juce::var library(const data::LibraryData& library);

    /** The preset's information and its listed programs. */
    static juce::var preset(const data::PresetData& preset);

    /** The program's texts and its program list row. */
    static juce::var program(const data::ProgramData& program);

    /** The texts and the 128 notes in note-and-cent form. */
    static juce::var scaleTuning(const data::TuneScaleData& tuning);

    /** The texts and the 12 notes in note-and-cent form. */
    static juce::var octaveTuning(const data::TuneOctData& tuning);

    /** The header fields of the unit binary built from a unit package. */
    static juce::var unit(const data::UserUnitData& unit);
};
} // namespace solmira::cli
