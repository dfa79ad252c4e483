/*
 * Creates, shows and deletes the single preset window, and records in the preferences whether it
 * is showing. A close from the close button waits for handleAsyncUpdate, while show cancels that
 * wait, so a close followed by a show in the same turn keeps the window open.
 */
#include "ui/preset/PresetWindowManager.h"

#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/mainwindow/MainAppWindow.h"
#include "ui/mainwindow/MainWindowManager.h"

namespace solmira::ui
{
namespace
{
void recordShown(bool shown)
{
    preferences::PreferencesData::getInstance()->setBool(preferences::PreferenceKeys::showPresetWindow, shown);
}

juce::Rectangle<int> mainWindowBounds()
{
    // A missing manager or main window gives an empty rectangle, which PresetWindow takes as
    // having nothing to sit beside.
    const auto* windows = MainWindowManager::getInstanceWithoutCreating();
    const auto* main = windows != nullptr ? windows->getMainWindow() : nullptr;
    return main != nullptr ? main->getBounds() : juce::Rectangle<int>();
}
} // namespace

PresetWindowManager::~PresetWindowManager()
{
    deleteWindow();
}

void PresetWindowManager::show()
{
    cancelPendingUpdate();
    // The shortcuts pointer is used only when a window is made; a window already open keeps the
    // listener it was given.
    if (window == nullptr)
        window = std::make_unique<PresetWindow>(shortcuts, mainWindowBounds());
    recordShown(true);
    window->toFront(true);
}

void PresetWindowManager::deleteWindow()
{
    window.reset();
}

void PresetWindowManager::handleAsyncUpdate()
{
    // Unlike a call to deleteWindow on its own, an asynchronous close also records that the window
    // is hidden.
    deleteWindow();
    recordShown(false);
}
} // namespace solmira::ui
