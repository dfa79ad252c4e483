/*
 * Keeps the service's port names that do not belong to this program, together with each kept
 * name's original index, so that a filtered index can be mapped back to the service's own index.
 */
#include "midi/port/OwnPortFilter.h"

namespace solmira::midi
{
OwnPortFilter::OwnPortFilter(const juce::StringArray& servicePortNames)
{
    for (int index = 0; index < servicePortNames.size(); ++index)
    {
        // For example, the names "A", "solmira Sound Librarian:MIDI In", "B" give the names A and
        // B with service indices 0 and 2, so getServiceIndex(1) returns 2.
        if (isOwnPort(servicePortNames[index]))
            continue;
        names.add(servicePortNames[index]);
        serviceIndices.add(index);
    }
}

bool OwnPortFilter::isOwnPort(const juce::String& portName)
{
    // A prefix match, so client names with a suffix that JACK appended are treated as own ports
    // too.
    return portName.startsWith(clientName);
}

int OwnPortFilter::getServiceIndex(int index) const
{
    return juce::isPositiveAndBelow(index, serviceIndices.size()) ? serviceIndices[index] : -1;
}
} // namespace solmira::midi
