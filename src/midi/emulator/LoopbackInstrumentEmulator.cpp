/*
 * Wires an InstrumentEmulator to a loopback MIDI endpoint. Bytes the endpoint receives go into the
 * EmulatorConnection, and its answers go back out through the same endpoint.
 */
#include "midi/emulator/LoopbackInstrumentEmulator.h"

namespace solmira::midi
{
LoopbackInstrumentEmulator::LoopbackInstrumentEmulator(const juce::String& name, int channel)
    : endpoint(name)
    , emulator(channel)
    , connection(emulator, [this](const std::uint8_t* bytes, int count) { endpoint.send(bytes, count); })
{
    endpoint.setReceiveFunction([this](const std::uint8_t* bytes, int count) { connection.receive(bytes, count); });
}

LoopbackInstrumentEmulator::~LoopbackInstrumentEmulator()
{
    endpoint.setReceiveFunction({});
}
} // namespace solmira::midi
