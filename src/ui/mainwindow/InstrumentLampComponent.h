#pragma once

#include "application/InstrumentLinkStatus.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The two lamps beside the program display, as on the instrument's panel: the upper one lit when
    the instrument was found, blinking while it is searched for and red when it is missing; the lower
    one lit while a transfer runs. The tooltip says the same in words. */
class InstrumentLampComponent : public juce::Component, public juce::SettableTooltipClient, private juce::Timer
{
public:
    InstrumentLampComponent();

    void paint(juce::Graphics&) override;

private:
    void update();
    void timerCallback() override;

    application::InstrumentLinkStatus status{[this] { update(); }};
    bool blinkLit = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InstrumentLampComponent)
};
} // namespace solmira::ui
