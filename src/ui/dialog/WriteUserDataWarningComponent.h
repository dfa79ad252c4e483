#pragma once

#include "ui/dialog/DarkDialogContent.h"

namespace solmira::ui
{
/** The disclaimer before user unit data are written to the instrument; as WriteWarningComponent. */
class WriteUserDataWarningComponent : public DarkDialogContent
{
public:
    WriteUserDataWarningComponent();

    juce::Button& getAcceptButton() noexcept { return acceptButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    juce::ToggleButton& getToggle() noexcept { return toggle; }

private:
    juce::Label message;
    juce::ToggleButton toggle;
    juce::TextButton acceptButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WriteUserDataWarningComponent)
};
} // namespace solmira::ui
