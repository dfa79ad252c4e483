#pragma once

#include <juce_core/juce_core.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <memory>

namespace solmira::midi
{
/** How the ALSA back end uses RtMidi: under the program's client name, with an error callback
    instead of exceptions and messages on standard error. */
class RtMidiClient
{
public:
    /** An RtMidi input or output on api whose errors set errorFlag, or nullptr when the service
        cannot be reached. */
    static std::unique_ptr<RtMidiIn> createInput(RtMidi::Api api, std::atomic<bool>& errorFlag);
    static std::unique_ptr<RtMidiOut> createOutput(RtMidi::Api api, std::atomic<bool>& errorFlag);

    /** The port names RtMidi reports on an open connection object, own ports included. */
    static juce::StringArray getPortNames(RtMidi& connection);
};
} // namespace solmira::midi
