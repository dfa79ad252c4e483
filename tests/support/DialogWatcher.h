#pragma once

#include "ui/dialog/MidiCommunicationDialog.h"

#include <functional>

namespace solmira::test
{
/** Looks at the dialog while its modal loop runs and acts once what it waits for shows. */
class DialogWatcher : private juce::Timer
{
public:
    using Check = std::function<bool(ui::MidiCommunicationDialog&)>;

    explicit DialogWatcher(Check checkToRun)
        : check(std::move(checkToRun))
    {
        startTimer(20);
    }
    ~DialogWatcher() override { stopTimer(); }

    bool sawDialog = false;
    bool acted = false;

private:
    void timerCallback() override
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        auto* window = dynamic_cast<juce::DocumentWindow*>(modal);
        auto* dialog =
            window != nullptr ? dynamic_cast<ui::MidiCommunicationDialog*>(window->getContentComponent()) : nullptr;
        if (dialog == nullptr)
            return;
        sawDialog = true;
        if (!acted && check(*dialog))
            acted = true;
    }

    Check check;
};
} // namespace solmira::test
