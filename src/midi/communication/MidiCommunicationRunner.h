#pragma once

#include "midi/communication/MidiCommunicationProcess.h"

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

    /** 0 when the process succeeded; 1 when it failed, was cancelled or the ports did not open. */
    virtual int run(const juce::String& title, MidiCommunicationProcess& process) = 0;
};
} // namespace solmira::midi
