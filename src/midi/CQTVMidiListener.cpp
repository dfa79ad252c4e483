/*
 * Empty default handlers, so a listener overrides only the notifications it needs.
 */
#include "midi/CQTVMidiListener.h"

void CQTVMidiListener::OnShortMessage(CQTVMidi&, const CQTVMidiMessage&)
{
}

void CQTVMidiListener::OnSysExMessage(CQTVMidi&, const CQTVMidiMessage&)
{
}

void CQTVMidiListener::OnSysExProgress(CQTVMidi&, int, const std::uint8_t*)
{
}
