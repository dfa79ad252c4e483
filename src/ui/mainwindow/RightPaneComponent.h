#pragma once

#include "application/RightPanePageModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The lower part of the PROGRAM page: a scrolling view of the current page's panel over the
    background tile. Makes a new panel whenever the page changes. */
class RightPaneComponent : public juce::Component, private application::RightPanePageModelObserver
{
public:
    RightPaneComponent();
    ~RightPaneComponent() override;

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    void rightPanePageChanged() override { showCurrentPage(); }
    void showCurrentPage();

    juce::Viewport viewport{"Right Pane Content"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(RightPaneComponent)
};
} // namespace solmira::ui
