#pragma once

#include "midi/port/MidiOutputPort.h"
#include "midi/port/OutputPacer.h"
#include "midi/port/RtMidiClient.h"

#include <mutex>

namespace solmira::midi
{
/** An output connected through RtMidi. A message longer than the service takes in one event goes
    out in pieces of pieceBytes, in order, each one let through by the pacer. */
class RtMidiOutputPort : public MidiOutputPort
{
public:
    /** Connects to port portIndex of RtMidi's own list on api; nullptr when that fails. */
    static std::unique_ptr<RtMidiOutputPort> open(RtMidi::Api api, unsigned int portIndex, int pieceBytes,
                                                  std::unique_ptr<OutputPacer> pacer);

    ~RtMidiOutputPort() override;

    bool send(const std::uint8_t* bytes, int count) override;
    void cancel() override;

private:
    RtMidiOutputPort(int pieceBytes, std::unique_ptr<OutputPacer> pacer);
    bool sendPiece(const std::uint8_t* bytes, int count);

    const int pieceBytes;
    std::unique_ptr<OutputPacer> pacer;
    std::atomic<bool> errorOccurred{false};
    std::unique_ptr<RtMidiOut> connection;
    std::mutex sendLock;
};
} // namespace solmira::midi
