/*
 * Opens an RtMidi input under the program's own port name and forwards each non-empty message
 * RtMidi delivers to the receiver. A failure to connect, an exception, an error reported through
 * the callback flag or a port that did not open all make open() return nullptr.
 */
#include "midi/port/RtMidiInputPort.h"

#include "midi/port/OwnPortFilter.h"

namespace solmira::midi
{
std::unique_ptr<RtMidiInputPort> RtMidiInputPort::open(RtMidi::Api api, unsigned int portIndex,
                                                       MidiBytesReceiver& receiver)
{
    // Heap-allocated before the callback is registered, so the address handed to RtMidi stays
    // valid when the unique_ptr is returned.
    std::unique_ptr<RtMidiInputPort> port(new RtMidiInputPort(receiver));
    port->connection = RtMidiClient::createInput(api, port->errorOccurred);
    if (port->connection == nullptr)
        return nullptr;
    try
    {
        port->connection->ignoreTypes(false, false, false);
        // Registered before openPort() so that messages arriving right after the port opens
        // already have a handler.
        port->connection->setCallback(messageArrived, port.get());
        port->connection->openPort(portIndex, OwnPortFilter::inputPortName);
    }
    catch (...)
    {
        return nullptr;
    }
    if (port->errorOccurred || !port->connection->isPortOpen())
        return nullptr;
    return port;
}

RtMidiInputPort::RtMidiInputPort(MidiBytesReceiver& bytesReceiver)
    : receiver(bytesReceiver)
{
}

RtMidiInputPort::~RtMidiInputPort()
{
    try
    {
        // Closed inside a try block, so an exception thrown while RtMidi tears down the connection
        // does not escape the destructor.
        connection.reset();
    }
    catch (...)
    {
    }
}

void RtMidiInputPort::messageArrived(double, std::vector<unsigned char>* message, void* port)
{
    if (message != nullptr && !message->empty())
        static_cast<RtMidiInputPort*>(port)->receiver.midiBytesReceived(message->data(),
                                                                        static_cast<int>(message->size()));
}
} // namespace solmira::midi
