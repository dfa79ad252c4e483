#pragma once

#include "../RecordingMidiListener.h"
#include "midi/CQTVMidi.h"
#include "support/Bytes.h"

namespace solmira_test
{
/** Sends message through port and returns the next system-exclusive message that recorder gets;
    empty when none came within the recorder's guard time. */
inline Bytes exchangeSysEx(CQTVMidi& port, RecordingMidiListener& recorder, const juce::MemoryBlock& message)
{
    const auto before = recorder.getSysExMessages().size();
    auto lines = recorder.getLines().size();
    port.Out(static_cast<int>(message.getSize()), static_cast<const std::uint8_t*>(message.getData()));
    while (recorder.getSysExMessages().size() <= before)
    {
        if (!recorder.waitForLines(++lines))
            return {};
    }
    const auto received = recorder.getSysExMessages().at(before);
    return Bytes(received.GetData(), received.GetData() + received.GetLength());
}
} // namespace solmira_test
