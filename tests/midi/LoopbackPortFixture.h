#pragma once

#include "RecordingMidiListener.h"
#include "midi/CQTVMidi.h"
#include "midi/port/LoopbackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"

#include <gtest/gtest.h>

namespace solmira_test
{
/** A CQTVMidi port on the loopback back end, running, with its input and output open on the
    device "solmira" and a recording listener registered. */
class LoopbackPortFixture : public testing::Test
{
protected:
    LoopbackPortFixture()
        : port(std::make_shared<midi::port::MidiBackEndList>(std::vector<std::shared_ptr<midi::port::MidiBackEnd>>{
              std::make_shared<midi::port::LoopbackMidiBackEnd>()}))
    {
        port.Create("MidiDevice");
        port.setTraceHook([this](const juce::String& line) { traces.add(line); });
        port.AddListener(&recorder);
    }

    void SetUp() override
    {
        ASSERT_TRUE(port.MidiInOpenByName("solmira"));
        ASSERT_TRUE(port.MidiOutOpenByName("solmira"));
    }

    ~LoopbackPortFixture() override { port.RemoveListener(&recorder); }

    /** Sends each chunk as the device would, then the marker, and returns what was delivered. */
    std::vector<std::string> deliver(const std::vector<std::vector<std::uint8_t>>& chunks)
    {
        for (const auto& chunk : chunks)
            device.send(chunk);
        device.send(RecordingMidiListener::marker);
        return recorder.waitForMarker();
    }

    midi::port::LoopbackMidiEndpoint device{"solmira"};
    CQTVMidi port;
    RecordingMidiListener recorder;
    juce::StringArray traces;
};
} // namespace solmira_test
