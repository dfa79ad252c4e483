/*
 * Lists and opens ALSA sequencer ports through RtMidi. Each query opens a fresh RtMidi connection,
 * lists its port names and passes them through OwnPortFilter, which maps the index a caller sees
 * back to RtMidi's own port number.
 */
#include "midi/port/AlsaMidiBackEnd.h"

#include "midi/port/OwnPortFilter.h"
#include "midi/port/RtMidiInputPort.h"
#include "midi/port/RtMidiOutputPort.h"
#include "midi/port/WireRatePacer.h"

#include <unistd.h>

namespace solmira::midi
{
namespace
{
/** Checked first, so that a machine without the sequencer stays quiet: ALSA and RtMidi would
    both complain on standard error. */
bool sequencerExists()
{
    return access("/dev/snd/seq", R_OK | W_OK) == 0;
}

template <class Connection>
OwnPortFilter listPorts(std::unique_ptr<Connection> (*create)(RtMidi::Api, std::atomic<bool>&))
{
    // Without the sequencer device the list is empty, so no index can open a port.
    if (!sequencerExists())
        return OwnPortFilter({});
    std::atomic<bool> errorOccurred{false};
    auto connection = create(RtMidi::LINUX_ALSA, errorOccurred);
    return OwnPortFilter(connection != nullptr ? RtMidiClient::getPortNames(*connection) : juce::StringArray());
}

OwnPortFilter listSources()
{
    return listPorts<RtMidiIn>(RtMidiClient::createInput);
}

OwnPortFilter listDestinations()
{
    return listPorts<RtMidiOut>(RtMidiClient::createOutput);
}
} // namespace

juce::StringArray AlsaMidiBackEnd::getInputNames()
{
    return listSources().getNames();
}

juce::StringArray AlsaMidiBackEnd::getOutputNames()
{
    return listDestinations().getNames();
}

std::unique_ptr<MidiInputPort> AlsaMidiBackEnd::openInput(int index, MidiBytesReceiver& receiver)
{
    // The list is taken afresh, so index counts ports as they stand at this call; a negative
    // service index yields nullptr.
    const auto serviceIndex = listSources().getServiceIndex(index);
    if (serviceIndex < 0)
        return nullptr;
    return RtMidiInputPort::open(RtMidi::LINUX_ALSA, static_cast<unsigned int>(serviceIndex), receiver);
}

std::unique_ptr<MidiOutputPort> AlsaMidiBackEnd::openOutput(int index)
{
    const auto serviceIndex = listDestinations().getServiceIndex(index);
    if (serviceIndex < 0)
        return nullptr;
    // Each output gets its own new pacer and sends long messages in pieces of pieceBytes.
    return RtMidiOutputPort::open(RtMidi::LINUX_ALSA, static_cast<unsigned int>(serviceIndex), pieceBytes,
                                  std::make_unique<WireRatePacer>());
}
} // namespace solmira::midi
