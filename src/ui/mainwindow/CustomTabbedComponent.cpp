#include "ui/mainwindow/CustomTabbedComponent.h"

#include "application/SelectedTabStatus.h"

namespace ui
{
CustomTabbedComponent::CustomTabbedComponent()
    : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtTop)
{
}

void CustomTabbedComponent::currentTabChanged(int newCurrentTabIndex, const juce::String&)
{
    SelectedTabStatus::getInstance()->setTab(newCurrentTabIndex);
}
} // namespace ui
