#include "midi/MidiPortListener.h"

void solmira::midi::MidiPortListener::shortMessageReceived(solmira::midi::MidiPort&, const solmira::midi::RawMidiMessage&)
{
}

void solmira::midi::MidiPortListener::sysExMessageReceived(solmira::midi::MidiPort&, const solmira::midi::RawMidiMessage&)
{
}

void solmira::midi::MidiPortListener::sysExProgress(solmira::midi::MidiPort&, int, const std::uint8_t*)
{
}
