#pragma once

#include "ui/dialog/DarkDialogContent.h"

namespace solmira::ui
{
/** The warning before programs or the library are written to the instrument. Ends with 1 when the
    user goes ahead; its toggle then switches further warnings off. */
class WriteWarningComponent : public DarkDialogContent
{
public:
    WriteWarningComponent();

    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    juce::ToggleButton& getToggle() noexcept { return toggle; }

private:
    juce::Label firstLine;
    juce::Label secondLine;
    juce::ToggleButton toggle;
    juce::TextButton okButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WriteWarningComponent)
};
} // namespace solmira::ui
