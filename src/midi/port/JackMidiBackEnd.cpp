#include "midi/port/JackMidiBackEnd.h"

#include "midi/port/JackCyclePacer.h"
#include "midi/port/JackServer.h"
#include "midi/port/OwnPortFilter.h"
#include "midi/port/RtMidiInputPort.h"
#include "midi/port/RtMidiOutputPort.h"

namespace solmira::midi
{
// JackServer lists the ports with the same query RtMidi makes, so service indices agree.

juce::StringArray JackMidiBackEnd::getInputNames()
{
    return OwnPortFilter(server.getSourcePortNames()).getNames();
}

juce::StringArray JackMidiBackEnd::getOutputNames()
{
    return OwnPortFilter(server.getDestinationPortNames()).getNames();
}

std::unique_ptr<MidiInputPort> JackMidiBackEnd::openInput(int index, MidiBytesReceiver& receiver)
{
    const auto serviceIndex = OwnPortFilter(server.getSourcePortNames()).getServiceIndex(index);
    if (serviceIndex < 0)
        return nullptr;
    auto port = RtMidiInputPort::open(RtMidi::UNIX_JACK, static_cast<unsigned int>(serviceIndex), receiver);
    if (auto clock = JackCyclePacer::create(server.getQueryClient()); port != nullptr && clock != nullptr)
        clock->waitUntilConnectionsSettle();
    return port;
}

std::unique_ptr<MidiOutputPort> JackMidiBackEnd::openOutput(int index)
{
    const auto serviceIndex = OwnPortFilter(server.getDestinationPortNames()).getServiceIndex(index);
    if (serviceIndex < 0)
        return nullptr;
    return RtMidiOutputPort::open(RtMidi::UNIX_JACK, static_cast<unsigned int>(serviceIndex), pieceBytes,
                                  JackCyclePacer::create(server.getQueryClient()));
}
} // namespace solmira::midi
