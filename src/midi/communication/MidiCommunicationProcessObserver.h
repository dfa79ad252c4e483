#pragma once

namespace solmira::midi
{
/** Told on the message thread after the progress or a text of a communication process changed. */
class MidiCommunicationProcessObserver
{
public:
    virtual ~MidiCommunicationProcessObserver() = default;
    virtual void processChanged() = 0;
};
} // namespace solmira::midi
