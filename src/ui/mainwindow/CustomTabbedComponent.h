#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The page tabs; tells SelectedTabStatus which page is in front. */
class CustomTabbedComponent : public juce::TabbedComponent
{
public:
    CustomTabbedComponent();

    void currentTabChanged(int newCurrentTabIndex, const juce::String& newCurrentTabName) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CustomTabbedComponent)
};
} // namespace solmira::ui
