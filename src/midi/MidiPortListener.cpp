/*
 * Gives every listener hook an empty body, so a subclass overrides only the hooks it needs.
 */
#include "midi/MidiPortListener.h"

namespace solmira::midi
{
void MidiPortListener::shortMessageReceived(MidiPort&, const RawMidiMessage&)
{
}

void MidiPortListener::sysExMessageReceived(MidiPort&, const RawMidiMessage&)
{
}

void MidiPortListener::sysExProgress(MidiPort&, int, const std::uint8_t*)
{
}
} // namespace solmira::midi
