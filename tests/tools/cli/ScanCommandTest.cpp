/*
 * Runs the scan command with and without a loopback instrument emulator, while an unrelated
 * loopback device is present, and checks the printed in and out ports, the exit code and the
 * not-connected message. English strings are loaded before each test. The device manager singleton
 * is deleted after each run, so the next run builds its own.
 */
#include "CliApplication.h"
#include "ExitCode.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace
{
using namespace solmira::cli;

class ScanCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The not-connected message is localised, so the English table must be loaded for the
        // stderr check to match.
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::TableLanguage::english);
    }

    // Each run of the tool starts with a fresh device manager, as a new process would.
    void TearDown() override { delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating(); }
};

TEST_F(ScanCommandTest, PrintsTheInstrumentsPortsOrSaysItIsNotConnected)
{
    // The unrelated device is present in both cases, and the expected output never names it, so
    // scan must not report it as the instrument.
    const solmira::midi::LoopbackMidiEndpoint otherDevice("Other device");

    struct Case
    {
        bool instrumentPresent;
        int exitCode;
        const char* out;
        const char* errPart;
    };
    const Case cases[] = {
        {true, exitSuccess, "in: solmira emulator\nout: solmira emulator\n", ""},
        {false, exitMidiError, "", "solmira is not connected.\n"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.instrumentPresent);
        // The emulator exists only for the case that wants it and goes away at the end of each
        // pass.
        std::unique_ptr<solmira::midi::LoopbackInstrumentEmulator> instrument;
        if (testCase.instrumentPresent)
            instrument = std::make_unique<solmira::midi::LoopbackInstrumentEmulator>("solmira emulator");

        std::ostringstream out, err;
        EXPECT_EQ(CliApplication::run({"scan"}, Console(out, err)), testCase.exitCode) << err.str();
        // Deleted before the next case, so that case starts with a fresh manager, as a new process
        // would.
        delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
        EXPECT_EQ(out.str(), testCase.out);
        // An empty errPart is found in any string, so this check only constrains the failing case.
        EXPECT_NE(err.str().find(testCase.errPart), std::string::npos) << err.str();
    }
}
} // namespace
