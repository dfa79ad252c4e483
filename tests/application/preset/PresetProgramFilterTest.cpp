/*
 * Builds a PresetProgramFilter over presets made by presetsOf and checks which program numbers
 * each query matches in each preset. Every word of a query must be found, in any case and in any
 * order, in the program's name or its category text. An empty query lists every program up to the
 * preset's program count.
 */
#include "application/preset/PresetProgramFilter.h"
#include "data/program/ProgramParameterTable.h"

#include <gtest/gtest.h>

namespace
{
constexpr int categoryByte = 29; // the category parameter's record byte
constexpr int keyBellCategory = 4;

// Each inner list names the first programs of one preset; numOfProg is set on every preset, so
// unnamed programs still appear in an empty query's list.
solmira::data::PresetLibrary presetsOf(const std::vector<std::vector<const char*>>& names, int numOfProg)
{
    solmira::data::PresetLibrary presets;
    for (const auto& programs : names)
    {
        auto preset = std::make_unique<solmira::data::PresetData>();
        preset->information.numOfProg = numOfProg;
        for (int k = 0; k < (int) programs.size(); ++k)
            preset->program(k).setName(programs[(std::size_t) k]);
        presets.add(*preset);
    }
    return presets;
}

TEST(PresetProgramFilter, EveryWordMustOccurInTheNameOrCategoryInAnyCase)
{
    auto presets = presetsOf({{"Warm Bass", "Lead Saw", "BASS PLUCK", "Glass"}, {"Sub Bass"}}, 4);
    // Program 3 ("Glass") gets the key/bell category through its record byte, so "bell" and "glass
    // key" can match only through the category text.
    auto record = presets.preset(0).program(3).getRecord();
    record[categoryByte] = keyBellCategory;
    presets.preset(0).program(3).copyRecord(record.data());
    ASSERT_EQ(solmira::data::ProgramData::parameterText(record, solmira::data::ProgramParameterTable::category),
              "KEY/BELL");

    solmira::application::PresetProgramFilter filter;
    filter.build(presets);
    const struct
    {
        const char* query;
        std::vector<int> first;
        std::vector<int> second;
    } cases[] = {
        {"bass", {0, 2}, {0}},
        {"  Bass   pluck ", {2}, {}},
        {"bell", {3}, {}},
        {"glass key", {3}, {}},
        {"saw lead", {1}, {}},
        {"organ", {}, {}},
        {"", {0, 1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.query << '"');
        EXPECT_EQ(filter.matchingPrograms(0, c.query), c.first);
        EXPECT_EQ(filter.matchingPrograms(1, c.query), c.second);
    }
    // A preset index beyond those built yields an empty list rather than all programs.
    EXPECT_TRUE(filter.matchingPrograms(2, "").empty()) << "a preset the filter never saw";
}

TEST(PresetProgramFilter, APresetWithoutAValidProgramCountListsAll500)
{
    // A zero, a too large and a negative count are each treated as invalid, and the filter falls
    // back to all 500 programs.
    for (const auto count : {0, 501, -3})
    {
        solmira::application::PresetProgramFilter filter;
        filter.build(presetsOf({{"A"}}, count));
        EXPECT_EQ(filter.matchingPrograms(0, "").size(), 500u) << count;
    }
}
} // namespace
