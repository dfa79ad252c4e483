#pragma once

#include "ui/lookandfeel/DefaultLookAndFeel.h"

/** The warning before programs or the library are written to the instrument. Ends with 1 when the
    user goes ahead; its toggle then switches further warnings off. */
class WriteWarningComponent : public juce::Component
{
public:
    WriteWarningComponent();
    ~WriteWarningComponent() override;

    juce::Button& getOkButton() noexcept { return okButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    juce::ToggleButton& getToggle() noexcept { return toggle; }

    void paint(juce::Graphics&) override;

private:
    x40718_ui::DefaultLookAndFeel lookAndFeel;
    juce::Label firstLine;
    juce::Label secondLine;
    juce::ToggleButton toggle;
    juce::TextButton okButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WriteWarningComponent)
};

/** The disclaimer before user unit data are written to the instrument; as WriteWarningComponent. */
class WriteUserDataWarningComponent : public juce::Component
{
public:
    WriteUserDataWarningComponent();
    ~WriteUserDataWarningComponent() override;

    juce::Button& getAcceptButton() noexcept { return acceptButton; }
    juce::Button& getCancelButton() noexcept { return cancelButton; }
    juce::ToggleButton& getToggle() noexcept { return toggle; }

    void paint(juce::Graphics&) override;

private:
    x40718_ui::DefaultLookAndFeel lookAndFeel;
    juce::Label message;
    juce::ToggleButton toggle;
    juce::TextButton acceptButton;
    juce::TextButton cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(WriteUserDataWarningComponent)
};
