#pragma once

#include "../RecordingMidiListener.h"
#include "midi/MidiPort.h"
#include "support/Bytes.h"

namespace solmira::test
{
/** Sends message through port and returns the next system-exclusive message that recorder gets;
    empty when none came within the recorder's guard time. */
inline Bytes exchangeSysEx(midi::MidiPort& port, RecordingMidiListener& recorder, const juce::MemoryBlock& message)
{
    const auto before = recorder.getSysExMessages().size();
    auto lines = recorder.getLines().size();
    port.send(static_cast<int>(message.getSize()), static_cast<const std::uint8_t*>(message.getData()));
    while (recorder.getSysExMessages().size() <= before)
    {
        if (!recorder.waitForLines(++lines))
            return {};
    }
    const auto received = recorder.getSysExMessages().at(before);
    return Bytes(received.getRawData(), received.getRawData() + received.getLength());
}
} // namespace solmira::test
