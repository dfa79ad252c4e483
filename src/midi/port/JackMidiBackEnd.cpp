/*
 * Serves JACK ports through one shared client that connect opens lazily under lock and replaces
 * once its server went away. Each open lists ports with that same client and opens the chosen port
 * by name, passing the client along.
 */
#include "midi/port/JackMidiBackEnd.h"

#include "midi/port/JackMidiInput.h"
#include "midi/port/JackMidiOutput.h"
#include "midi/port/OwnPortFilter.h"

namespace solmira::midi
{
namespace
{
OwnPortFilter listPorts(const std::shared_ptr<JackMidiClient>& client, unsigned long direction)
{
    return OwnPortFilter(client != nullptr ? client->getPortNames(direction) : juce::StringArray());
}

/** The ports that produce MIDI, which this program opens as inputs. */
constexpr unsigned long sources = JackPortIsOutput;
/** The ports that take MIDI, which this program opens as outputs. */
constexpr unsigned long destinations = JackPortIsInput;
} // namespace

juce::StringArray JackMidiBackEnd::getInputNames()
{
    return listPorts(connect(), sources).getNames();
}

juce::StringArray JackMidiBackEnd::getOutputNames()
{
    return listPorts(connect(), destinations).getNames();
}

std::unique_ptr<MidiInputPort> JackMidiBackEnd::openInput(int index, MidiBytesReceiver& receiver)
{
    const auto jackClient = connect();
    const auto names = listPorts(jackClient, sources).getNames();
    // index is checked against the names listed by the same client the port is opened on.
    if (!juce::isPositiveAndBelow(index, names.size()))
        return nullptr;
    return JackMidiInput::open(jackClient, OwnPortFilter::inputPortName, names[index], receiver);
}

std::unique_ptr<MidiOutputPort> JackMidiBackEnd::openOutput(int index)
{
    const auto jackClient = connect();
    const auto names = listPorts(jackClient, destinations).getNames();
    if (!juce::isPositiveAndBelow(index, names.size()))
        return nullptr;
    return JackMidiOutput::open(jackClient, OwnPortFilter::outputPortName, names[index]);
}

std::uint64_t JackMidiBackEnd::getGraphChanges()
{
    // connect takes lock itself and std::mutex is not recursive, so it is called before guard.
    const auto jackClient = connect();
    const std::lock_guard<std::mutex> guard(lock);
    // Example: a replaced client that had counted 4 changes left 5 here, and a new one counting 2
    // gives 7, so replacing a client raises the total by at least one.
    return changesOfEarlierClients + (jackClient != nullptr ? jackClient->getGraphChanges() : 0);
}

void JackMidiBackEnd::disconnect()
{
    std::shared_ptr<JackMidiClient> closing;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (client != nullptr)
            changesOfEarlierClients += client->getGraphChanges() + 1;
        // Moving the pointer out leaves client null, so the next query opens a new one; closing
        // drops its hold when this block ends.
        closing = std::move(client);
    }
    // Closed here, outside the lock, when nothing else holds it.
}

std::shared_ptr<JackMidiClient> JackMidiBackEnd::connect()
{
    const std::lock_guard<std::mutex> guard(lock);
    if (client != nullptr && client->isConnectionLost())
    {
        changesOfEarlierClients += client->getGraphChanges() + 1;
        client = nullptr;
    }
    if (client == nullptr)
        client = JackMidiClient::open(OwnPortFilter::clientName);
    return client;
}
} // namespace solmira::midi
