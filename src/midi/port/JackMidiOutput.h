#pragma once

#include "midi/port/JackMidiClient.h"
#include "midi/port/MidiOutputPort.h"

#include <mutex>

namespace solmira::midi
{
/** An output port of the process's JACK client. A message longer than pieceBytes goes out as
    several events, in order; send() waits only while the port's ring is full, so output runs as
    fast as the server's cycles take it and nothing is dropped. */
class JackMidiOutput : public MidiOutputPort
{
public:
    /** Far less than a port buffer holds, so that a piece always fits into an empty one. */
    static constexpr int pieceBytes = 1024;

    /** Registers the port shortName on client and connects it to destination unless that is
        empty; nullptr when that fails. */
    static std::unique_ptr<JackMidiOutput> open(std::shared_ptr<JackMidiClient> client, const juce::String& shortName,
                                                const juce::String& destination);

    /** Lets what was sent leave, unless the port was cancelled, then unregisters the port. */
    ~JackMidiOutput() override;

    bool send(const std::uint8_t* bytes, int count) override;
    void cancel() override;

    JackMidiOutput(const JackMidiOutput&) = delete;
    JackMidiOutput& operator=(const JackMidiOutput&) = delete;

private:
    JackMidiOutput(std::shared_ptr<JackMidiClient> client, int slot);

    const std::shared_ptr<JackMidiClient> client;
    const int slot;
    std::mutex sendLock;
};
} // namespace solmira::midi
