#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The about box: the picture, the version and the notice; a click anywhere closes it. */
class AboutComponent : public juce::Component
{
public:
    AboutComponent();

    void paint(juce::Graphics&) override;
    void mouseDown(const juce::MouseEvent&) override;

    /** Opens the about box modally, unless another dialog is open. */
    static void show();

private:
    juce::Image picture;
    juce::Label versionLabel;
    juce::Label noticeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(AboutComponent)
};
} // namespace solmira::ui
