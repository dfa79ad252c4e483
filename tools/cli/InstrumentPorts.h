#pragma once

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** Finds the instrument's ports through the device manager: a device search over every port pair.
    Message thread; runs the message loop until the search has ended. */
struct InstrumentPorts
{
    /** True when the instrument answered; then the device manager uses the ports it found. */
    static bool scan();

    /** Makes the device manager use the ports of these names instead of a search. */
    static void useNamed(const juce::String& inName, const juce::String& outName);

    /** The names of the device manager's current input and output; empty when there are none. */
    static juce::String getInName();
    static juce::String getOutName();
};
} // namespace solmira::cli
