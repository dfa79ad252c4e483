#include "ui/dialog/ModalDialogLauncher.h"

namespace solmira::ui
{
int runModalDialog(std::unique_ptr<juce::Component> content, const juce::String& title)
{
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = title;
    options.dialogBackgroundColour = juce::Colours::white;
    options.content.setOwned(content.release());
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = false;
    options.resizable = false;
    return options.runModal();
}

void endModalDialog(juce::Component& content, int result)
{
    if (auto* window = content.findParentComponentOfClass<juce::DialogWindow>())
        window->exitModalState(result);
}

void setLookOfChildren(juce::Component& parent, juce::LookAndFeel* look)
{
    for (auto* child : parent.getChildren())
        child->setLookAndFeel(look);
}

void styleDialogButton(juce::Button& button, juce::Colour colour)
{
    button.setColour(juce::TextButton::buttonColourId, colour);
    button.setColour(juce::TextButton::buttonOnColourId, juce::Colour(0x69999999));
    button.setColour(juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour(juce::TextButton::textColourOnId, juce::Colours::white);
}
} // namespace solmira::ui
