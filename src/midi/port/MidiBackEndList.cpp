/*
 * Combines the ports of several back ends into one input list and one output list, each back end's
 * ports in turn. Every query first picks the active back ends, then either concatenates their
 * names or walks them to turn a combined index into a back end and its local index. The default
 * list is shared by all callers and is built once.
 */
#include "midi/port/MidiBackEndList.h"

#include "midi/port/AlsaMidiBackEnd.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/LoopbackMidiBackEnd.h"

#include <cstdlib>

namespace solmira::midi
{
namespace
{
// Read again on every call through getActiveBackEnds(), so a change to the environment takes
// effect at the next query.
const char* const apiVariable = "SOLMIRA_MIDI_API";

std::vector<MidiBackEndList::Port> portsOf(const std::vector<std::shared_ptr<MidiBackEnd>>& backEnds, bool inputs)
{
    std::vector<MidiBackEndList::Port> ports;
    for (const auto& backEnd : backEnds)
        for (const auto& name : inputs ? backEnd->getInputNames() : backEnd->getOutputNames())
            ports.push_back({static_cast<int>(ports.size()), name, backEnd->getServiceName()});
    return ports;
}
} // namespace

MidiBackEndList::MidiBackEndList()
    : backEnds{std::make_shared<AlsaMidiBackEnd>(), std::make_shared<JackMidiBackEnd>(),
               std::make_shared<LoopbackMidiBackEnd>()}
    , selectedByEnvironment(true)
{
}

MidiBackEndList::MidiBackEndList(std::vector<std::shared_ptr<MidiBackEnd>> chosenBackEnds)
    : backEnds(std::move(chosenBackEnds))
{
}

std::shared_ptr<MidiBackEndList> MidiBackEndList::getDefault()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const auto defaultList = std::make_shared<MidiBackEndList>();
    return defaultList;
}

std::vector<std::shared_ptr<MidiBackEnd>> MidiBackEndList::getActiveBackEnds() const
{
    if (!selectedByEnvironment)
        return backEnds;

    const auto* selection = std::getenv(apiVariable);
    std::vector<std::shared_ptr<MidiBackEnd>> active;
    for (const auto& backEnd : backEnds)
    {
        // With the variable unset, every back end except the loopback is active. When it is set,
        // only back ends whose service name matches it, ignoring case, are active, so an unknown
        // value leaves the list empty.
        const bool selected = selection == nullptr ? backEnd->getServiceName() != "loopback"
                                                   : backEnd->getServiceName().equalsIgnoreCase(selection);
        if (selected)
            active.push_back(backEnd);
    }
    return active;
}

juce::StringArray MidiBackEndList::getInputNames()
{
    juce::StringArray names;
    for (const auto& backEnd : getActiveBackEnds())
        names.addArray(backEnd->getInputNames());
    return names;
}

juce::StringArray MidiBackEndList::getOutputNames()
{
    juce::StringArray names;
    for (const auto& backEnd : getActiveBackEnds())
        names.addArray(backEnd->getOutputNames());
    return names;
}

std::vector<MidiBackEndList::Port> MidiBackEndList::getInputPorts()
{
    return portsOf(getActiveBackEnds(), true);
}

std::vector<MidiBackEndList::Port> MidiBackEndList::getOutputPorts()
{
    return portsOf(getActiveBackEnds(), false);
}

MidiBackEndList::InputLocation MidiBackEndList::findInput(int index) const
{
    for (const auto& backEnd : getActiveBackEnds())
    {
        const auto count = backEnd->getInputNames().size();
        // Steps through back ends, subtracting each one's count. For example, with three ALSA
        // inputs and two JACK inputs, index 4 is not below 3, becomes 1, and is found as JACK
        // input 1.
        if (juce::isPositiveAndBelow(index, count))
            return {backEnd, index};
        index -= count;
    }
    return {};
}

std::unique_ptr<MidiInputPort> MidiBackEndList::openInput(int index, MidiBytesReceiver& receiver)
{
    const auto location = findInput(index);
    return location.backEnd != nullptr ? location.backEnd->openInput(location.index, receiver) : nullptr;
}

std::uint64_t MidiBackEndList::getGraphChanges() const
{
    std::uint64_t changes = 0;
    for (const auto& backEnd : getActiveBackEnds())
        changes += backEnd->getGraphChanges();
    return changes;
}

void MidiBackEndList::disconnect()
{
    // Goes over every back end rather than only the active ones, so a service that has been
    // deselected is still left.
    for (const auto& backEnd : backEnds)
        backEnd->disconnect();
}

std::unique_ptr<MidiOutputPort> MidiBackEndList::openOutput(int index)
{
    for (const auto& backEnd : getActiveBackEnds())
    {
        const auto count = backEnd->getOutputNames().size();
        // Uses the same subtraction as findInput(), over the output counts.
        if (juce::isPositiveAndBelow(index, count))
            return backEnd->openOutput(index);
        index -= count;
    }
    return nullptr;
}
} // namespace solmira::midi
