#include "ui/mainwindow/TooltipWindowManager.h"

namespace solmira::ui
{
TooltipWindowManager::TooltipWindowManager() = default;
TooltipWindowManager::~TooltipWindowManager() = default;

void TooltipWindowManager::createTooltipWindow()
{
    if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>();
}

void TooltipWindowManager::deleteTooltipWindow()
{
    tooltipWindow.reset();
}
} // namespace solmira::ui
