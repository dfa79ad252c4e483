#pragma once

#include "midi/port/MidiBackEnd.h"

namespace solmira::midi
{
/** The ALSA sequencer through RtMidi. Its ports are those RtMidi lists, less this program's own.
    A machine without a sequencer device has none.

    The sequencer takes a system-exclusive event of at most its output buffer, and a hardware
    port drops what overflows the kernel's MIDI buffer: long messages go out in pieces of
    pieceBytes, paced by a WireRatePacer. */
class AlsaMidiBackEnd : public MidiBackEnd
{
public:
    /** The size the sequencer itself cuts system-exclusive data into. */
    static constexpr int pieceBytes = 256;

    juce::String getServiceName() const override { return "alsa"; }
    bool deliversOnItsOwnThread() const override { return true; }
    juce::StringArray getInputNames() override;
    juce::StringArray getOutputNames() override;
    std::unique_ptr<MidiInputPort> openInput(int index, MidiBytesReceiver& receiver) override;
    std::unique_ptr<MidiOutputPort> openOutput(int index) override;
};
} // namespace solmira::midi
