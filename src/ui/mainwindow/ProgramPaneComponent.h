#pragma once

#include "ui/mainwindow/LeftPaneComponent.h"
#include "ui/mainwindow/RightPaneComponent.h"

namespace solmira::ui
{
/** The PROGRAM page: the program list above, the live set editor below. Takes dropped files as
    the main window does. */
class ProgramPaneComponent : public juce::Component,
                             public juce::DragAndDropContainer,
                             public juce::FileDragAndDropTarget
{
public:
    /** The lower pane's height; its last 16 pixels lie outside the page and are clipped. */
    static constexpr int rightPaneTop = 286;
    static constexpr int rightPaneHeight = 302;

    ProgramPaneComponent();

    LeftPaneComponent& getLeftPane() noexcept { return leftPane; }

    void paint(juce::Graphics&) override;
    void resized() override;

    bool isInterestedInFileDrag(const juce::StringArray& files) override;
    void filesDropped(const juce::StringArray& files, int x, int y) override;

private:
    LeftPaneComponent leftPane;
    RightPaneComponent rightPane;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramPaneComponent)
};
} // namespace solmira::ui
