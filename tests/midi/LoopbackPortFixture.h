#pragma once

#include "RecordingMidiListener.h"
#include "midi/MidiPort.h"
#include "midi/port/LoopbackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gtest/gtest.h>

namespace solmira::test
{
/** A MidiPort port on the loopback back end, running, with its input and output open on the
    device "solmira" and a recording listener registered. */
class LoopbackPortFixture : public testing::Test
{
protected:
    LoopbackPortFixture()
        : port(std::make_shared<midi::MidiBackEndList>(
              std::vector<std::shared_ptr<midi::MidiBackEnd>>{std::make_shared<midi::LoopbackMidiBackEnd>()}))
    {
        port.start("MidiDevice");
        port.setTraceHook([this](const juce::String& line) { traces.add(line); });
        port.addListener(&recorder);
    }

    void SetUp() override
    {
        ASSERT_TRUE(port.openInputByName("solmira"));
        ASSERT_TRUE(port.openOutputByName("solmira"));
    }

    ~LoopbackPortFixture() override { port.removeListener(&recorder); }

    /** Sends each chunk as the device would, then the marker, and returns what was delivered. */
    std::vector<std::string> deliver(const std::vector<std::vector<std::uint8_t>>& chunks)
    {
        for (const auto& chunk : chunks)
            device.send(chunk);
        device.send(RecordingMidiListener::marker);
        return recorder.waitForMarker();
    }

    midi::LoopbackMidiEndpoint device{"solmira"};
    midi::MidiPort port;
    RecordingMidiListener recorder;
    juce::StringArray traces;
};
} // namespace solmira::test
