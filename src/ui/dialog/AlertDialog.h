#pragma once

#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"

namespace solmira::ui
{
/** The message box's content: the message in a read-only text box and one to three buttons, laid
    out so that the dialog grows with the wrapped message. */
class AlertDialogComponent : public juce::Component
{
public:
    enum Kind
    {
        message = 0,
        confirmation = 1,
        question = 2
    };
    static constexpr int width = 420;

    AlertDialogComponent(Kind kind, const juce::String& messageText);
    ~AlertDialogComponent() override;

    juce::Button& getFirstButton() noexcept { return firstButton; }
    juce::Button& getSecondButton() noexcept { return secondButton; }
    juce::Button& getThirdButton() noexcept { return thirdButton; }

    void paint(juce::Graphics&) override;

private:
    void layOut();

    DefaultLookAndFeel lookAndFeel;
    const Kind kind;
    juce::TextEditor textBox;
    juce::TextButton firstButton;
    juce::TextButton secondButton;
    juce::TextButton thirdButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AlertDialogComponent)
};

/** The message, confirmation and question boxes. Each opens nothing while another modal dialog is
    open and then gives its refusal value. Message thread only. */
class AlertDialog
{
public:
    static void showMessage(const juce::String& title, const juce::String& message);
    /** True when the user pressed OK. */
    static bool showConfirm(const juce::String& title, const juce::String& message);
    /** 1 Yes, 2 No, 0 Cancel or closed. */
    static int showQuestion(const juce::String& title, const juce::String& message);
};
} // namespace solmira::ui
