/*
 * Shared helpers for the small dialogs: running a content component modally in a DialogWindow
 * centred on the main window, ending that run from inside the content, and giving a dialog's
 * children a look and button colours. Only runModalDialogInScope opens a modal dialog scope;
 * runModalDialog expects its caller to hold one.
 */
#include "ui/dialog/ModalDialogLauncher.h"

#include "application/ModalDialogState.h"
#include "localisation/LocalisationTable.h"
#include "ui/mainwindow/MainAppWindow.h"
#include "ui/mainwindow/MainWindowManager.h"

namespace solmira::ui
{
int runModalDialog(std::unique_ptr<juce::Component> content, const juce::String& title)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = SolmiraColours::defaultColour(SolmiraColours::dialogWindowBackground);
    // The options take ownership of the content, so the window deletes it when the run ends.
    options.content.setOwned(content.release());
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = false;
    options.resizable = false;
    options.componentToCentreAround = dialogAnchor();
    // Blocks in the window's own modal loop and returns the value passed to exitModalState.
    return options.runModal();
}

juce::Component* dialogAnchor()
{
    auto* windows = MainWindowManager::getInstanceWithoutCreating();
    auto* main = windows != nullptr ? windows->getMainWindow() : nullptr;
    // A hidden main window, or none at all, gives null, which centres the dialog on the screen.
    return main != nullptr && main->isShowing() ? main : nullptr;
}

int runModalDialogInScope(std::unique_ptr<juce::Component> content, const char* titleId)
{
    const application::ModalDialogScope scope;
    // When another dialog already holds the scope, -1 is returned and content is destroyed without
    // being shown.
    if (scope.isNested())
        return -1;
    return runModalDialog(std::move(content), localisation::getLocalisedString(titleId));
}

void endModalDialog(juce::Component& content, int result)
{
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(result);
}

void setLookOfChildren(juce::Component& parent, juce::LookAndFeel* look)
{
    // Only direct children change; their own children take the look from them unless they set one.
    for (auto* child : parent.getChildren())
        child->setLookAndFeel(look);
}

void styleDialogButton(juce::Button& button, SolmiraColours::Id colourId)
{
    button.setColour(juce::TextButton::buttonColourId, button.findColour(colourId));
    button.setColour(juce::TextButton::buttonOnColourId, button.findColour(SolmiraColours::dialogButtonOn));
    button.setColour(juce::TextButton::textColourOffId, button.findColour(SolmiraColours::brightText));
    button.setColour(juce::TextButton::textColourOnId, button.findColour(SolmiraColours::brightText));
}
} // namespace solmira::ui
