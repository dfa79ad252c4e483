#pragma once

namespace solmira::midi
{
/** An open MIDI input. It hands what arrives to the receiver it was opened with until it is
    destroyed; once the destructor has returned, the receiver is never called again.
*/
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
};
} // namespace solmira::midi
