#pragma once

#include "midi/port/MidiBackEndList.h"

#include <juce_core/juce_core.h>

namespace solmira::test
{
/** An input and an output port name as a back-end list shows them; empty when not found. */
struct ListedPorts
{
    juce::String in;
    juce::String out;

    bool found() const { return in.isNotEmpty() && out.isNotEmpty(); }
};

/** The first input and output whose names contain text. A new JACK client's ports reach the other
    clients' view of the graph a few cycles later, so this waits up to ten seconds for both. */
inline ListedPorts waitForPortsContaining(midi::MidiBackEndList& backEnds, const juce::String& text)
{
    const auto first = [&](const juce::StringArray& names)
    {
        for (const auto& name : names)
            if (name.contains(text))
                return name;
        return juce::String();
    };
    ListedPorts ports;
    for (int i = 0; i < 200 && !ports.found(); ++i)
    {
        ports = {first(backEnds.getInputNames()), first(backEnds.getOutputNames())};
        if (!ports.found())
            juce::Thread::sleep(50);
    }
    return ports;
}
} // namespace solmira::test
