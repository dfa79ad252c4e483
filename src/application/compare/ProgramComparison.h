#pragma once

#include "data/program/ProgramData.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::application
{
/** One line of a comparison of two programs: a row of the parameter tables, the programmer or the
    comment text, or a run of record bytes that no row describes. */
struct ProgramComparisonRow
{
    enum class Part
    {
        common,
        mainTimbre,
        subTimbre,
        texts,
        undescribedBytes
    };

    Part part;
    /** The row's name in the table, the localised name of a text, or the record offsets of a run
        of bytes ("332-335"). */
    juce::String name;
    /** What each program holds: the display text (with the stored bytes of a two-byte row beside
        it), the text itself, or the bytes in hexadecimal. */
    juce::String first;
    juce::String second;
    /** The stored bytes or texts differ. A two-byte row differs also when only its second byte
        does, which its display text does not show. */
    bool differs = false;
};

/** Compares two programs row by row: every row of the common table, of the timbre table for the
    main and the sub timbre, the programmer and comment texts, and last the bytes that no row
    describes, in runs of at most bytesPerRun. */
namespace ProgramComparison
{
constexpr int bytesPerRun = 8;

std::vector<ProgramComparisonRow> compare(const data::ProgramData& first, const data::ProgramData& second);
} // namespace ProgramComparison
} // namespace solmira::application
