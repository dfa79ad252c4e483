#pragma once

#include "midi/communication/MidiCommunicationProcess.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::midi
{
/** Runs one communication process for the manager: opens the instrument's ports, runs the
    process on a MidiCommunicationThread and shows its progress. The user interface plugs in the
    progress window; tests and the command line use HeadlessMidiCommunicationRunner.

    Called on the message thread; returns when the process has ended.
*/
class MidiCommunicationRunner
{
public:
    virtual ~MidiCommunicationRunner() = default;

    /** noError when the process succeeded; canceled (code 1) when the transfer did not take place
        for any reason: an error, a cancel or ports that did not open. The process or the window has
        shown which. */
    virtual MidiCommunicationResult run(const juce::String& title, MidiCommunicationProcess& process) = 0;
};
} // namespace solmira::midi
