/*
 * Tests PresetLibrary, which stores copies of added presets and answers any out-of-range index
 * with one shared spare preset, without printing. It also covers PresetData, whose program
 * accessor prints an error for indices outside 0 to 499, and its initialize. Last, it covers
 * PresetInformation's rule that a stored program count outside 1 to 500 counts as 500.
 */
#include "data/library/PresetLibrary.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::PresetData;
using solmira::data::PresetInformation;
using solmira::data::PresetLibrary;
using Layout = solmira::data::ProgramRecordLayout;

// Puts the id in both dataID and program 0's name so copies can be identified.
std::unique_ptr<PresetData> makePreset(const juce::String& id)
{
    auto preset = std::make_unique<PresetData>();
    preset->information.dataID = id;
    preset->program(0).setName(id);
    return preset;
}

TEST(PresetLibraryTest, OutOfRangePresetsYieldTheSpareWithoutAMessage)
{
    PresetLibrary presets;
    presets.add(*makePreset("first"));
    presets.add(*makePreset("second"));
    ASSERT_EQ(presets.count(), 2);
    EXPECT_EQ(presets.preset(1).information.dataID, "second");

    // Index -1 and index count() both return the same spare object, and print nothing.
    testing::internal::CaptureStdout();
    auto& below = presets.preset(-1);
    auto& above = presets.preset(presets.count());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(&below, &above);
    EXPECT_TRUE(below.information.dataID.isEmpty());

    // Writing to the spare leaves the stored presets unchanged.
    below.information.dataID = "scribbled";
    EXPECT_EQ(presets.preset(0).information.dataID, "first");

    // After clear, index 0 is out of range and returns that same spare.
    presets.clear();
    EXPECT_EQ(presets.count(), 0);
    EXPECT_EQ(&presets.preset(0), &below);
}

TEST(PresetLibraryTest, AddedPresetIsACopy)
{
    PresetLibrary presets;
    auto preset = makePreset("original");
    presets.add(*preset);
    preset->program(0).setName("changed");

    // The name reads back padded to twelve characters, so the stored copy kept "original" after
    // the source changed.
    EXPECT_EQ(presets.preset(0).program(0).getName(), "original    ");
}

TEST(PresetDataTest, ProgramIndexErrorPrintsItsLineAndYieldsTheSpare)
{
    auto preset = std::make_unique<PresetData>();
    for (const int bad : {500, -1})
    {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStdout();
        preset->program(bad).setName("Lost");
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Preset Program Number Error: " + std::to_string(bad) + "\n");
    }
    EXPECT_EQ(preset->program(0).getName(), "Init Program");
    EXPECT_EQ(preset->program(499).getName(), "Init Program");
}

// initialize resets program records but keeps program texts. It empties dataID and name, sets
// version to 0 and sets numOfProg to 500.
TEST(PresetDataTest, InitializeClearsRecordsAndDescription)
{
    auto preset = makePreset("factory");
    preset->information.name = "Factory";
    preset->information.version = 3;
    preset->information.numOfProg = 250;
    preset->program(0).information.comment = "kept";

    preset->initialize();

    EXPECT_EQ(preset->program(0).getRecord(), Layout::initialRecord());
    EXPECT_EQ(preset->program(0).information.comment, "kept");
    EXPECT_TRUE(preset->information.dataID.isEmpty());
    EXPECT_TRUE(preset->information.name.isEmpty());
    EXPECT_EQ(preset->information.version, 0);
    EXPECT_EQ(preset->information.numOfProg, 500);
}

TEST(PresetInformationTest, ProgramCountOutsideOneTo500CountsAs500)
{
    // 0, negative values and values above 500 count as 500; values from 1 to 500 are kept.
    const std::pair<int, int> cases[] = {{0, 500}, {-3, 500}, {1, 1}, {250, 250}, {500, 500}, {501, 500}};
    for (const auto& [stored, listed] : cases)
    {
        SCOPED_TRACE(stored);
        PresetInformation information;
        information.numOfProg = stored;
        EXPECT_EQ(information.programCount(), listed);
    }
}
} // namespace
