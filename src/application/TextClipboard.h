#pragma once

#include <juce_core/juce_core.h>

namespace solmira::application
{
/** A clipboard that holds one text: the desktop's clipboard, installed by the user interface, or a
    process-local one. Message thread only. */
class TextClipboard
{
public:
    virtual ~TextClipboard() = default;

    /** Replaces the clipboard's content; false when the clipboard could not take it. */
    virtual bool putText(const juce::String& text) = 0;

    /** The clipboard's text; empty when it holds none or cannot be read. */
    virtual juce::String getText() = 0;
};
} // namespace solmira::application
