#pragma once

namespace solmira::midi
{
/** Told on the message thread after a communication thread's process has returned. */
class MidiCommunicationThreadListener
{
public:
    virtual ~MidiCommunicationThreadListener() = default;
    virtual void threadFinished() = 0;
};
} // namespace solmira::midi
