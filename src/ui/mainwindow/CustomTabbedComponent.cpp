/*
 * Page tabs along the top, whose one extra job is to report each newly selected tab index to the
 * shared SelectedTabStatus.
 */
#include "ui/mainwindow/CustomTabbedComponent.h"

#include "application/SelectedTabStatus.h"

namespace solmira::ui
{
CustomTabbedComponent::CustomTabbedComponent()
    : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtTop)
{
}

void CustomTabbedComponent::currentTabChanged(int newCurrentTabIndex, const juce::String&)
{
    // Only the index is passed on; the tab name is ignored.
    application::SelectedTabStatus::getInstance()->setTab(newCurrentTabIndex);
}
} // namespace solmira::ui
