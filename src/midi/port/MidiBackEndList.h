#pragma once

#include "midi/port/MidiBackEnd.h"

#include <memory>
#include <vector>

namespace solmira::midi
{
/** The device lists of the whole program: one list per direction, the ports of each back end in
    turn. The index of a port here is its device index everywhere (the port layer, the scanner,
    the preferences).

    The default list holds the ALSA sequencer, then JACK; the environment variable
    SOLMIRA_MIDI_API ("alsa", "jack" or "loopback", any case) restricts it to one service, read on
    every call. An unknown value selects no service. Safe on any thread.
*/
class MidiBackEndList
{
public:
    /** The ALSA, JACK and loopback back ends, selected by SOLMIRA_MIDI_API. */
    MidiBackEndList();

    /** Exactly these back ends, in this order, whatever the environment says. */
    explicit MidiBackEndList(std::vector<std::shared_ptr<MidiBackEnd>> backEnds);

    /** A port of the combined list: its device index, its name and the service that offers it. */
    struct Port
    {
        int index;
        juce::String name;
        juce::String service;
    };

    juce::StringArray getInputNames();
    juce::StringArray getOutputNames();

    /** The same lists with each port's index and service. */
    std::vector<Port> getInputPorts();
    std::vector<Port> getOutputPorts();

    /** Where input index of the combined list lives: its back end and its index there. */
    struct InputLocation
    {
        std::shared_ptr<MidiBackEnd> backEnd; // nullptr when index is out of range
        int index = -1;
    };
    InputLocation findInput(int index) const;

    /** Opens input index of the combined list; nullptr when out of range or refused. */
    std::unique_ptr<MidiInputPort> openInput(int index, MidiBytesReceiver& receiver);

    /** Opens output index of the combined list; nullptr when out of range or refused. */
    std::unique_ptr<MidiOutputPort> openOutput(int index);

    /** The sum of the active back ends' getGraphChanges(). */
    std::uint64_t getGraphChanges() const;

    /** Leaves every back end's service (MidiBackEnd::disconnect()). */
    void disconnect();

    /** The list every port object uses unless it is given another one. */
    static std::shared_ptr<MidiBackEndList> getDefault();

private:
    std::vector<std::shared_ptr<MidiBackEnd>> getActiveBackEnds() const;

    std::vector<std::shared_ptr<MidiBackEnd>> backEnds;
    bool selectedByEnvironment = false;
};
} // namespace solmira::midi
