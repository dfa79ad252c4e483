/*
 * Creates the tooltip window when the mouse enters a component with a non-empty tip inside the
 * watched window, and deletes it on every exit. It does this through one mouse listener registered
 * on that window and all its children.
 */
#include "ui/mainwindow/TooltipWindowManager.h"

namespace solmira::ui
{
namespace
{
bool hasTip(juce::Component* component)
{
    // A null component fails the cast, so follow(nullptr) always deletes the tooltip window.
    auto* client = dynamic_cast<juce::TooltipClient*>(component);
    return client != nullptr && client->getTooltip().isNotEmpty();
}
} // namespace

TooltipWindowManager::TooltipWindowManager() = default;

TooltipWindowManager::~TooltipWindowManager()
{
    deleteTooltipWindow();
}

void TooltipWindowManager::createTooltipWindow(juce::Component& window)
{
    deleteTooltipWindow();
    watched = &window;
    // true asks for the events of all nested child components as well.
    window.addMouseListener(this, true);
}

void TooltipWindowManager::deleteTooltipWindow()
{
    if (watched != nullptr)
        watched->removeMouseListener(this);
    watched = nullptr;
    tooltipWindow.reset();
}

void TooltipWindowManager::mouseEnter(const juce::MouseEvent& event)
{
    follow(event.eventComponent);
}

// Moving from one component to another sends the exit of the first before the enter of the next.
void TooltipWindowManager::mouseExit(const juce::MouseEvent&)
{
    follow(nullptr);
}

void TooltipWindowManager::follow(juce::Component* underMouse)
{
    if (!hasTip(underMouse))
        tooltipWindow.reset();
    else if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow>();
}
} // namespace solmira::ui
