/*
 * Keeps the main window in a SafePointer, so it is forgotten once deleted, and hands it out only
 * while it shows.
 */
#include "ui/window/MainWindowAnchor.h"

namespace solmira::ui::MainWindowAnchor
{
namespace
{
juce::Component::SafePointer<juce::Component> mainWindow;
} // namespace

void set(juce::Component* window)
{
    mainWindow = window;
}

juce::Component* get()
{
    return mainWindow != nullptr && mainWindow->isShowing() ? mainWindow.getComponent() : nullptr;
}
} // namespace solmira::ui::MainWindowAnchor
