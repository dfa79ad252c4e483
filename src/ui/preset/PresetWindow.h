#pragma once

#include "preferences/PreferenceKeys.h"
#include "ui/mainwindow/SavedWindowBounds.h"
#include "ui/preset/PresetListComponent.h"

namespace solmira::ui
{
/** The second, non-modal window: the tree of installed presets, resizable by its border.

    Its bounds come from the preferences at creation and go back to them when it is destroyed. The
    close button asks PresetWindowManager to close it at the next message-loop turn. Message thread
    only.
*/
class PresetWindow : public juce::DocumentWindow
{
public:
    /** The smallest width and height a stored size is raised to. */
    static constexpr int minimumSize = 100;
    static constexpr int maximumSize = 16384;

    /** shortcuts, when given, hears the window's key presses (the command table's key mappings); it
        must outlive the window. Without stored bounds the window goes beside mainWindow, so that
        it does not cover the program list it drops into. */
    PresetWindow(juce::KeyListener* shortcuts, juce::Rectangle<int> mainWindow);
    ~PresetWindow() override;

    PresetListComponent& getPresetList();

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;

private:
    void restoreBounds(juce::Rectangle<int> mainWindow);

    juce::KeyListener* const shortcuts;
    SavedWindowBounds savedBounds{
        {preferences::PreferenceKeys::presetWindowPositionX, preferences::PreferenceKeys::presetWindowPositionY,
         preferences::PreferenceKeys::presetWindowWidth, preferences::PreferenceKeys::presetWindowHeight}};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetWindow)
};
} // namespace solmira::ui
