#pragma once

#include "ScriptedInstrument.h"
#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/transfer/MidiCommunicationManager.h"
#include "support/InstrumentPorts.h"

#include <gtest/gtest.h>

namespace solmira::test
{
/** A device manager in manual mode on the loopback device "solmira", played by a ScriptedInstrument,
    the English texts, and a headless runner that records every progress report. */
class TransferFixture : public testing::Test
{
protected:
    struct Report
    {
        float progress;
        juce::String status;
        juce::String detail;
    };

    void SetUp() override { useInstrumentPorts("solmira", "solmira"); }

    void TearDown() override
    {
        delete midi::MidiCommunicationManager::getInstanceWithoutCreating();
        delete midi::MidiDeviceManager::getInstanceWithoutCreating();
    }

    /** Runs the process to its end and returns the code it returned. */
    midi::MidiCommunicationResult run(midi::MidiCommunicationProcess& process)
    {
        runner.run(process.getTitle(), process);
        return runner.getLastResultCode();
    }

    ScriptedInstrument instrument;
    std::vector<Report> reports;
    midi::HeadlessMidiCommunicationRunner runner{
        [this](float progress, const juce::String& status, const juce::String& detail) {
            reports.push_back({progress, status, detail});
        }};
};
} // namespace solmira::test
