#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** A bar that shows a percentage and cannot be moved by the mouse. */
class ProgressBarComponent : public juce::Slider
{
public:
    ProgressBarComponent() = default;

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseDrag(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override {}
    void mouseDoubleClick(const juce::MouseEvent&) override {}
    void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgressBarComponent)
};
} // namespace solmira::ui
