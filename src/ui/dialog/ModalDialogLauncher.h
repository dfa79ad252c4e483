#pragma once

#include "ui/lookandfeel/SolmiraColours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace solmira::ui
{
/** Runs a dialog content in the framework's dialog window, modally: a drawn title bar with a close
    button, not resizable, closed by Escape, centred on the main window. Returns the result the content
    passed when it ended the modal state; 0 for Escape and the close button. The caller holds the
    modal dialog scope. Message thread only. */
int runModalDialog(std::unique_ptr<juce::Component> content, const juce::String& title);

/** Runs content modally as runModalDialog does, with the title of the localised string titleId,
    inside a modal dialog scope of its own; -1 without opening anything when another dialog is
    open. Message thread only. */
int runModalDialogInScope(std::unique_ptr<juce::Component> content, const char* titleId);

/** What a dialog is centred on: the main window while it shows, else nothing (the screen). */
juce::Component* dialogAnchor();

/** Ends the modal run of the dialog window holding content with result. */
void endModalDialog(juce::Component& content, int result);

/** Gives every child of parent the look (nullptr takes it back, before the look is destroyed). */
void setLookOfChildren(juce::Component& parent, juce::LookAndFeel* look);

/** The buttons of the small dialogs: the colour of colourId, lighter when on, white captions. */
void styleDialogButton(juce::Button& button, SolmiraColours::Id colourId = SolmiraColours::dialogButton);
} // namespace solmira::ui
