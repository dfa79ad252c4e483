#pragma once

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
        must outlive the window. */
    explicit PresetWindow(juce::KeyListener* shortcuts);
    ~PresetWindow() override;

    PresetListComponent& getPresetList();

    void closeButtonPressed() override;
    void moved() override;
    void resized() override;

private:
    void restoreBounds();

    juce::KeyListener* const shortcuts;
    juce::Rectangle<int> lastBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PresetWindow)
};
} // namespace solmira::ui
