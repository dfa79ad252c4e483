#pragma once

namespace solmira::midi
{
/** Hears when a transfer operation starts and when it has ended. */
class MidiCommunicationListener
{
public:
    virtual ~MidiCommunicationListener() = default;
    /** Called on the message thread; MidiCommunicationManager::isCommunicating() tells which. */
    virtual void communicationStateChanged() = 0;
};
} // namespace solmira::midi
