/*
 * Opens an RtMidi output and sends each message in slices of pieceBytes under one lock. Before
 * each slice the pacer must allow it, and a slice fails on a pacer refusal, an exception or an
 * error the callback reports. cancel() reaches the pacer without taking the send lock, so it can
 * end a send that is waiting.
 */
#include "midi/port/RtMidiOutputPort.h"

#include "midi/port/OwnPortFilter.h"

#include <algorithm>

namespace solmira::midi
{
std::unique_ptr<RtMidiOutputPort> RtMidiOutputPort::open(RtMidi::Api api, unsigned int portIndex, int pieceBytes,
                                                         std::unique_ptr<OutputPacer> pacer)
{
    if (pacer == nullptr)
        return nullptr;
    std::unique_ptr<RtMidiOutputPort> port(new RtMidiOutputPort(pieceBytes, std::move(pacer)));
    port->connection = RtMidiClient::createOutput(api, port->errorOccurred);
    if (port->connection == nullptr)
        return nullptr;
    try
    {
        port->connection->openPort(portIndex, OwnPortFilter::outputPortName);
    }
    catch (...)
    {
        return nullptr;
    }
    if (port->errorOccurred || !port->connection->isPortOpen())
        return nullptr;
    return port;
}

RtMidiOutputPort::RtMidiOutputPort(int maxPieceBytes, std::unique_ptr<OutputPacer> outputPacer)
    : pieceBytes(maxPieceBytes)
    , pacer(std::move(outputPacer))
{
}

RtMidiOutputPort::~RtMidiOutputPort()
{
    try
    {
        connection.reset();
    }
    catch (...)
    {
    }
}

bool RtMidiOutputPort::send(const std::uint8_t* bytes, int count)
{
    if (bytes == nullptr || count <= 0)
        return false;

    const std::lock_guard<std::mutex> guard(sendLock);
    // For example, 10 bytes with a pieceBytes of 4 go out as slices of 4, 4 and 2. The first slice
    // that fails ends the send with false, and the slices after it are not sent.
    for (int offset = 0; offset < count; offset += pieceBytes)
        if (!sendPiece(bytes + offset, std::min(pieceBytes, count - offset)))
            return false;
    return true;
}

bool RtMidiOutputPort::sendPiece(const std::uint8_t* bytes, int count)
{
    if (!pacer->waitBeforeSending(count))
        return false;
    // Cleared before each slice, so the result reflects only errors that this sendMessage()
    // reported through the callback.
    errorOccurred = false;
    try
    {
        connection->sendMessage(bytes, static_cast<std::size_t>(count));
    }
    catch (...)
    {
        return false;
    }
    return !errorOccurred;
}

void RtMidiOutputPort::cancel()
{
    pacer->cancel();
}
} // namespace solmira::midi
