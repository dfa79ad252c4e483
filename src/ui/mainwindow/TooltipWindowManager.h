#pragma once

#include "base/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** Owns the application's one tooltip window, without a parent. Message thread only.

    A JUCE tooltip window polls the mouse about eight times a second, and its global mouse listener
    makes the desktop poll ten times a second, for as long as it exists. So the window exists only
    while the mouse rests on a component of the watched window that has a tip: mouse enter and exit
    events of that window (delivered by the X server, no polling) create and delete it.
*/
class TooltipWindowManager : public base::Singleton<TooltipWindowManager>,
                             public juce::DeletedAtShutdown,
                             private juce::MouseListener
{
public:
    TooltipWindowManager();
    ~TooltipWindowManager() override;

    /** Shows the tips of the components inside window from now on, until deleteTooltipWindow() or
        until window is deleted; a window watched before is no longer watched. */
    void createTooltipWindow(juce::Component& window);
    /** Deletes the tooltip window, hiding its tip, and stops watching the window. */
    void deleteTooltipWindow();
    /** Whether the JUCE tooltip window exists now, i.e. whether the mouse is on a component with a tip. */
    bool hasTooltipWindow() const noexcept { return tooltipWindow != nullptr; }

private:
    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent& event) override;
    void follow(juce::Component* underMouse);

    juce::Component::SafePointer<juce::Component> watched;
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TooltipWindowManager)
};
} // namespace solmira::ui
