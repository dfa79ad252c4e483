#pragma once

#include <juce_core/juce_core.h>

namespace solmira::midi
{
/** A service's port list without this program's own ports, and the way back from an index of
    the filtered list to the service's own index. */
class OwnPortFilter
{
public:
    explicit OwnPortFilter(const juce::StringArray& servicePortNames);

    const juce::StringArray& getNames() const noexcept { return names; }

    /** The service's index of filtered port index, or -1 when out of range. */
    int getServiceIndex(int index) const;

private:
    juce::StringArray names;
    juce::Array<int> serviceIndices;
};
} // namespace solmira::midi
