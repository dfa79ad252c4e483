#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A page or pane that is, so far, only its near-black panel. */
class PanelComponent : public juce::Component
{
public:
    explicit PanelComponent(const juce::String& name);

    void paint(juce::Graphics&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(PanelComponent)
};
