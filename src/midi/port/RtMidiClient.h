#pragma once

#include <juce_core/juce_core.h>
#include <rtmidi/RtMidi.h>

#include <atomic>
#include <memory>

namespace solmira::midi
{
/** How the ALSA and JACK back ends use RtMidi: under one client name, with an error callback
    instead of exceptions and messages on standard error. */
class RtMidiClient
{
public:
    /** The client name of every connection this program makes (JACK may append "-01" and so on). */
    static constexpr const char* clientName = "solmira Sound Librarian";
    static constexpr const char* inputPortName = "MIDI In";
    static constexpr const char* outputPortName = "MIDI Out";

    /** True for a port of this program's own clients: they are left out of the device lists, so
        that opening a port does not shift the indices of the others. */
    static bool isOwnPort(const juce::String& portName);

    /** An RtMidi input or output on api whose errors set errorFlag, or nullptr when the service
        cannot be reached. */
    static std::unique_ptr<RtMidiIn> createInput(RtMidi::Api api, std::atomic<bool>& errorFlag);
    static std::unique_ptr<RtMidiOut> createOutput(RtMidi::Api api, std::atomic<bool>& errorFlag);

    /** The port names RtMidi reports on an open connection object, own ports included. */
    static juce::StringArray getPortNames(RtMidi& connection);
};
} // namespace solmira::midi
