#pragma once

#include <juce_core/juce_core.h>

namespace solmira::midi
{
/** A service's port list without this program's own ports, and the way back from an index of
    the filtered list to the service's own index. */
class OwnPortFilter
{
public:
    /** The client name of every connection this program makes (JACK may append "-01" and so on). */
    static constexpr const char* clientName = "solmira Sound Librarian";
    static constexpr const char* inputPortName = "MIDI In";
    static constexpr const char* outputPortName = "MIDI Out";

    explicit OwnPortFilter(const juce::StringArray& servicePortNames);

    /** True for a port of this program's own clients: they are left out of the device lists, so
        that opening a port does not shift the indices of the others. */
    static bool isOwnPort(const juce::String& portName);

    const juce::StringArray& getNames() const noexcept { return names; }

    /** The service's index of filtered port index, or -1 when out of range. */
    int getServiceIndex(int index) const;

private:
    juce::StringArray names;
    juce::Array<int> serviceIndices;
};
} // namespace solmira::midi
