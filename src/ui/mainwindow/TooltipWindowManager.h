#pragma once

#include "base/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** Owns the application's one tooltip window, without a parent. Message thread only. */
class TooltipWindowManager : public base::Singleton<TooltipWindowManager>, public juce::DeletedAtShutdown
{
public:
    TooltipWindowManager();
    ~TooltipWindowManager() override;

    /** Creates the tooltip window unless there is one. */
    void createTooltipWindow();
    void deleteTooltipWindow();
    bool hasTooltipWindow() const noexcept { return tooltipWindow != nullptr; }

private:
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TooltipWindowManager)
};
} // namespace solmira::ui
