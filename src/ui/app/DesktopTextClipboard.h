#pragma once

#include "application/TextClipboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The desktop's clipboard, so that a copied program can be pasted in another librarian window. */
class DesktopTextClipboard : public application::TextClipboard
{
public:
    bool putText(const juce::String& text) override
    {
        juce::SystemClipboard::copyTextToClipboard(text);
        return true;
    }

    juce::String getText() override { return juce::SystemClipboard::getTextFromClipboard(); }
};
} // namespace solmira::ui
