#pragma once

#include "midi/port/JackMidiClient.h"
#include "midi/port/MidiBackEnd.h"

#include <mutex>

namespace solmira::midi
{
/** JACK through the process's one JackMidiClient. Its ports are the JACK MIDI ports of the running
    server, less this program's own; without a server there are none, and no server is ever
    started. The client is opened by the first question and kept; when its server went away, the
    next question opens a new one. Opening a port returns once its connection carries MIDI.
    Safe on any thread. */
class JackMidiBackEnd : public MidiBackEnd
{
public:
    juce::String getServiceName() const override { return "jack"; }
    bool deliversOnItsOwnThread() const override { return true; }
    juce::StringArray getInputNames() override;
    juce::StringArray getOutputNames() override;
    std::unique_ptr<MidiInputPort> openInput(int index, MidiBytesReceiver& receiver) override;
    std::unique_ptr<MidiOutputPort> openOutput(int index) override;

    /** Counts the ports of other clients that came or went, plus one for every new client the
        back end had to open because its server went away. */
    std::uint64_t getGraphChanges() override;
    /** Drops the backend's hold on the client: it closes once no port holds it. */
    void disconnect() override;

private:
    /** The client, connected when a server runs; nullptr when none does. */
    std::shared_ptr<JackMidiClient> connect();

    std::mutex lock;
    std::shared_ptr<JackMidiClient> client;
    /** The changes counted by clients replaced since, plus one per replacement; guarded by lock. */
    std::uint64_t changesOfEarlierClients = 0;
};
} // namespace solmira::midi
