/*
 * Scans only direct children, in document order, comparing tags with case kept; the first match
 * wins.
 */
#include "base/XmlTagLookup.h"

namespace solmira::base
{
juce::XmlElement* findChildWithTag(const juce::XmlElement& parent, const juce::String& tag)
{
    for (auto* child : parent.getChildIterator())
        if (child->getTagName() == tag)
            return child;
    return nullptr;
}
} // namespace solmira::base
