#pragma once

#include <juce_core/juce_core.h>

namespace solmira::base
{
/** The first child element whose tag equals tag exactly, or nullptr. Our documents tell tags apart
    by case, while the framework's own lookup ignores it. */
juce::XmlElement* findChildWithTag(const juce::XmlElement& parent, const juce::String& tag);
} // namespace solmira::base
