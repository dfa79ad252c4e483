#include "midi/port/RtMidiClient.h"

#include "midi/port/OwnPortFilter.h"

namespace solmira::midi
{
namespace
{
void recordError(RtMidiError::Type, const std::string&, void* errorFlag)
{
    static_cast<std::atomic<bool>*>(errorFlag)->store(true);
}

// RtMidi reports a failed connection to the service by throwing from its constructor; anything
// it throws is caught here, at the edge of the library.
template <class Connection> std::unique_ptr<Connection> create(RtMidi::Api api, std::atomic<bool>& errorFlag)
{
    try
    {
        auto connection = std::make_unique<Connection>(api, OwnPortFilter::clientName);
        connection->setErrorCallback(recordError, &errorFlag);
        if (connection->getCurrentApi() != api)
            return nullptr;
        return connection;
    }
    catch (...)
    {
        return nullptr;
    }
}
} // namespace

std::unique_ptr<RtMidiIn> RtMidiClient::createInput(RtMidi::Api api, std::atomic<bool>& errorFlag)
{
    return create<RtMidiIn>(api, errorFlag);
}

std::unique_ptr<RtMidiOut> RtMidiClient::createOutput(RtMidi::Api api, std::atomic<bool>& errorFlag)
{
    return create<RtMidiOut>(api, errorFlag);
}

juce::StringArray RtMidiClient::getPortNames(RtMidi& connection)
{
    juce::StringArray names;
    try
    {
        const auto count = connection.getPortCount();
        for (unsigned int index = 0; index < count; ++index)
            names.add(juce::String::fromUTF8(connection.getPortName(index).c_str()));
    }
    catch (...)
    {
        names.clear();
    }
    return names;
}
} // namespace solmira::midi
