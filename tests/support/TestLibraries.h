#pragma once

#include "data/library/LibraryData.h"

#include <gtest/gtest.h>

#include <memory>

namespace solmira::test
{
/** An initial library whose program i is named prefix + i. */
inline std::unique_ptr<data::LibraryData> namedLibrary(const juce::String& prefix)
{
    auto library = std::make_unique<data::LibraryData>();
    for (int i = 0; i < data::LibraryData::programCount; ++i)
        library->program(i).setName(prefix + juce::String(i));
    return library;
}

/** A library in which every record differs from the initial one and from every other. */
inline data::LibraryData distinctLibrary(int seed)
{
    using data::LibraryData;
    using data::LiveSetData;
    LibraryData library;
    for (int i = 0; i < LibraryData::programCount; ++i)
        library.program(i).setName("P" + juce::String(seed) + "-" + juce::String(i));
    for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
        library.tuneScale(k).setEntry(60, k + seed % 7, 3 * k + 1);
    for (int k = 0; k < LibraryData::tuneOctCount; ++k)
        library.tuneOct(k).setEntry(k, k + 1 + seed % 5, 5 * k + 2);
    for (int g = 0; g < LiveSetData::liveSetCount; ++g)
        for (int e = 0; e < LiveSetData::entriesPerLiveSet; ++e)
            library.liveSets().setEntry(g, e, (seed + 37 * g + 5 * e) % 501);
    return library;
}

/** A library of 500 sounds that differ from each other and from those of every other seed in
    their sound bytes (the sub timbre's cutoff and resonance), not only in their names. */
inline data::LibraryData soundLibrary(int seed)
{
    data::LibraryData library;
    for (int i = 0; i < data::LibraryData::programCount; ++i)
    {
        auto& program = library.program(i);
        auto record = program.getRecord();
        // Never 0, so never the initial record.
        const auto sound = seed * data::LibraryData::programCount + i + 1;
        record[250] ^= static_cast<juce::uint8>(sound >> 16);
        record[251] ^= static_cast<juce::uint8>(sound >> 8);
        record[252] ^= static_cast<juce::uint8>(sound);
        program.copyRecord(record.data());
        program.setName("S" + juce::String(seed) + " " + juce::String(i));
    }
    return library;
}

/** Every program, tuning and live set entry of actual equals that of expected: what a transfer
    carries (the information records stay on the computer). */
inline void expectSameLibrary(const data::LibraryData& actual, const data::LibraryData& expected)
{
    using data::LibraryData;
    using data::LiveSetData;
    for (int i = 0; i < LibraryData::programCount; ++i)
        ASSERT_EQ(actual.program(i).getRecord(), expected.program(i).getRecord()) << "program " << i;
    for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
    {
        EXPECT_EQ(actual.tuneScale(k).getRecord(), expected.tuneScale(k).getRecord()) << "scale " << k;
        EXPECT_EQ(actual.tuneOct(k).getRecord(), expected.tuneOct(k).getRecord()) << "octave " << k;
    }
    for (int g = 0; g < LiveSetData::liveSetCount; ++g)
        for (int e = 0; e < LiveSetData::entriesPerLiveSet; ++e)
            EXPECT_EQ(actual.liveSets().entry(g, e), expected.liveSets().entry(g, e)) << g << "/" << e;
}

/** As expectSameLibrary, and also the programmer and comment texts of every program and user
    tuning: what a library file or a serialized library carries beside the records. */
inline void expectSameLibraryAndInformation(const data::LibraryData& actual, const data::LibraryData& expected)
{
    using data::LibraryData;
    expectSameLibrary(actual, expected);
    for (int i = 0; i < LibraryData::programCount; ++i)
    {
        ASSERT_EQ(actual.program(i).information.programmer, expected.program(i).information.programmer)
            << "program " << i;
        ASSERT_EQ(actual.program(i).information.comment, expected.program(i).information.comment) << "program " << i;
    }
    for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
    {
        EXPECT_EQ(actual.tuneScale(k).information.programmer, expected.tuneScale(k).information.programmer)
            << "scale " << k;
        EXPECT_EQ(actual.tuneScale(k).information.comment, expected.tuneScale(k).information.comment) << "scale " << k;
    }
    for (int k = 0; k < LibraryData::tuneOctCount; ++k)
    {
        EXPECT_EQ(actual.tuneOct(k).information.programmer, expected.tuneOct(k).information.programmer)
            << "octave " << k;
        EXPECT_EQ(actual.tuneOct(k).information.comment, expected.tuneOct(k).information.comment) << "octave " << k;
    }
}
} // namespace solmira::test
