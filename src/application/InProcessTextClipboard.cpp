/*
 * Keeps the last text put in a member and hands it back; putting never fails.
 */
#include "application/InProcessTextClipboard.h"

namespace solmira::application
{
bool InProcessTextClipboard::putText(const juce::String& text)
{
    content = text;
    return true;
}

juce::String InProcessTextClipboard::getText()
{
    return content;
}
} // namespace solmira::application
