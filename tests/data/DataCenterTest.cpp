/*
 * Checks the DataCenter singleton's index guards and its library reset. Each accessor given a bad
 * index prints its own error line, except preset, which prints nothing. Each returns a spare
 * object, so writes through it never reach the real programs, tunings, user slots or presets. The
 * second test shows that initializeLibrary restores records and live-set entries while keeping the
 * programmer and comment texts.
 */
#include "data/DataCenter.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using solmira::data::DataCenter;

// Presets are cleared first so that preset(3) is out of range. That case expects empty output.
TEST(DataCenterTest, BadIndicesPrintTheirLineAndYieldSparesThatReachNoRealData)
{
    auto* dataCenter = DataCenter::getInstance();
    dataCenter->initializeLibrary();
    dataCenter->getPresets().clear();

    struct Case
    {
        std::function<void()> touchBadIndex;
        std::string line;
    };
    // Each case writes through one bad index and gives the exact line it must print.
    const Case cases[] = {
        {[&] { dataCenter->program(500).setName("Spare"); }, "Program Number Error: 500\n"},
        {[&] { dataCenter->program(-1).setName("Spare"); }, "Program Number Error: -1\n"},
        {[&] { dataCenter->tuneScale(6).setEntry(0, 9, 9); }, "Tune Scale Number Error: 6\n"},
        {[&] { dataCenter->tuneOct(-1).setEntry(0, 9, 9); }, "Tune Oct Number Error: -1\n"},
        {[&] { dataCenter->presetProgram(0, 500).setName("Spare"); }, "Preset Program Number Error: 500\n"},
        {[&] { dataCenter->preset(3).information.name = "Spare"; }, ""},
        {[&] { dataCenter->userOscillator(16).setDeviceSlot(1); }, "User oscillator slot index error: 16\n"},
        {[&] { dataCenter->userModulationEffect(-2).setDeviceSlot(1); }, "User modulation fx slot index error: -2\n"},
        {[&] { dataCenter->userDelayEffect(8).setDeviceSlot(1); }, "User delay fx slot index error: 8\n"},
        {[&] { dataCenter->userReverbEffect(8).setDeviceSlot(1); }, "User reverb fx slot index error: 8\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        testing::internal::CaptureStdout();
        c.touchBadIndex();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    }

    // Output is captured around all the valid-index reads, so any of them printing a line would
    // fail the final check.
    testing::internal::CaptureStdout();
    // Every program still has its initial name, so none of the "Spare" writes landed in a real
    // program.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(dataCenter->program(i).getName(), "Init Program") << i;
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(dataCenter->tuneScale(i).semitoneOf(0), 0);
        EXPECT_EQ(dataCenter->tuneOct(i).semitoneOf(0), 0);
    }
    // Each of the 16 user oscillators still reports device slot -1, untouched by the write to
    // index 16.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(dataCenter->userOscillator(i).getDeviceSlot(), -1);
    EXPECT_EQ(dataCenter->getPresets().count(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(DataCenterTest, InitializingTheLibraryResetsRecordsAndKeepsTexts)
{
    auto* dataCenter = DataCenter::getInstance();
    // Edits both records and texts so the test can tell which of them initializeLibrary resets.
    dataCenter->program(7).setName("Lead");
    dataCenter->program(7).information.programmer = "me";
    dataCenter->getLibrary().liveSets().setEntry(2, 3, 7);
    dataCenter->tuneScale(1).setEntry(60, 61, 100);
    dataCenter->tuneOct(5).setEntry(11, -1, 100);
    dataCenter->tuneOct(5).information.comment = "dark";

    dataCenter->initializeLibrary();

    EXPECT_EQ(dataCenter->program(7).getName(), "Init Program");
    EXPECT_EQ(dataCenter->program(7).information.programmer, "me");
    // After the reset, the live-set entry reads 500 in place of the 7 written above.
    EXPECT_EQ(dataCenter->getLibrary().liveSets().entry(2, 3), 500);
    EXPECT_EQ(dataCenter->tuneScale(1).getRecord(), solmira::data::TuneScaleData().getRecord());
    EXPECT_EQ(dataCenter->tuneOct(5).getRecord(), solmira::data::TuneOctData().getRecord());
    EXPECT_EQ(dataCenter->tuneOct(5).information.comment, "dark");
}
} // namespace
