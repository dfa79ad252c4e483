#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace solmira::ui
{
/** Runs a dialog content in the framework's dialog window, modally: a drawn title bar with a close
    button, not resizable, closed by Escape, centred on the screen. Returns the result the content
    passed when it ended the modal state; 0 for Escape and the close button. The caller holds the
    modal dialog scope. Message thread only. */
int runModalDialog(std::unique_ptr<juce::Component> content, const juce::String& title);

/** Ends the modal run of the dialog window holding content with result. */
void endModalDialog(juce::Component& content, int result);

/** Gives every child of parent the look (nullptr takes it back, before the look is destroyed). */
void setLookOfChildren(juce::Component& parent, juce::LookAndFeel* look);

/** The buttons of the small dialogs: dark grey, lighter when on, white captions. */
void styleDialogButton(juce::Button& button, juce::Colour colour = juce::Colour(0x49666666));
} // namespace solmira::ui
