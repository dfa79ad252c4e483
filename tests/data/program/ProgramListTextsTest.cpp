/*
 * Checks the row texts that ProgramListTexts::of builds for the program list. The number column is
 * the zero-based index plus one. Each parameter column equals ProgramData::parameterText for the
 * same record and parameter id. The like column shows a mark once any of bytes 76 to 79 is
 * non-zero. Stored tuning values map to list wording, and every value outside the named entries
 * shows Equal Tempered.
 */
#include "data/program/ProgramListTexts.h"
#include "data/program/ProgramParameterTable.h"
#include "data/program/TuningList.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::ProgramData;
using solmira::data::ProgramListTexts;
using solmira::data::ProgramParameterTable;

TEST(ProgramListTextsTest, RowShowsTheOneBasedNumberAndTheDisplayTextOfEachColumnParameter)
{
    ProgramData program;
    program.setName("Bright Pad");
    // Index 41 is passed, so the number column must read "42".
    const auto texts = ProgramListTexts::of(program, 41);
    const auto& record = program.getRecord();

    EXPECT_EQ(texts.number, "42");
    EXPECT_EQ(texts.name, program.getName());
    EXPECT_EQ(texts.category, ProgramData::parameterText(record, ProgramParameterTable::category));
    EXPECT_EQ(texts.timbre, ProgramData::parameterText(record, ProgramParameterTable::timbreType));
    EXPECT_EQ(texts.vco1, ProgramData::parameterText(record, ProgramParameterTable::vco1Wave));
    EXPECT_EQ(texts.vco2, ProgramData::parameterText(record, ProgramParameterTable::vco2Wave));
    EXPECT_EQ(texts.multi, ProgramData::parameterText(record, ProgramParameterTable::multiType));
    EXPECT_FALSE(texts.category.isEmpty());
    // A default program has every like byte at zero, so the column shows the dash placeholder
    // rather than the mark.
    EXPECT_EQ(texts.like, "---");
}

TEST(ProgramListTextsTest, LikeShowsAMarkWhenAnyLikeByteIsSet)
{
    // Each of bytes 76 to 79 is set alone in a fresh record, so any single one of them must be
    // enough for the mark.
    for (std::size_t likeByte = 76; likeByte <= 79; ++likeByte)
    {
        SCOPED_TRACE(likeByte);
        ProgramData program;
        // auto makes a copy of the record, so the edit reaches the program only through copyRecord
        // below.
        auto record = program.getRecord();
        record[likeByte] = 1;
        program.copyRecord(record.data());
        EXPECT_EQ(ProgramListTexts::of(program, 0).like, "@");
    }
}

TEST(ProgramListTextsTest, MicrotuningUsesTheListWordingOfTheStoredTuning)
{
    const struct
    {
        int stored;
        const char* text;
    } cases[] = {{0, "Equal Tempered"},  {11, "Major Pentatonic"}, {22, "HV003"},          {128, "User Scale 1"},
                 {139, "User Octave 6"}, {23, "Equal Tempered"},   {255, "Equal Tempered"}};
    // Values 23 and 255 fall outside the named entries and read Equal Tempered; 139 is the last
    // user octave entry.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        ProgramData program;
        program.setTuningValue(c.stored);
        EXPECT_EQ(ProgramListTexts::of(program, 0).microtuning, c.text);
    }
    // indexCount is one past the last list index, and it yields an empty choice.
    EXPECT_EQ(ProgramListTexts::microtuningChoice(solmira::data::TuningList::indexCount), "");
}
} // namespace
