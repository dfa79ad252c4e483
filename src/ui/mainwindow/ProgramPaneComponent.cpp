/*
 * Lays out the program page as the left pane on top and the right pane below, fills it with the
 * list background, and hands dropped files to the same file drop processor the main component
 * uses.
 */
#include "ui/mainwindow/ProgramPaneComponent.h"

#include "application/filecommands/FileDropProcessor.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
ProgramPaneComponent::ProgramPaneComponent()
{
    addAndMakeVisible(leftPane);
    addAndMakeVisible(rightPane);
    setSize(790, 550);
}

void ProgramPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::listBackground));
}

void ProgramPaneComponent::resized()
{
    // At the initial height of 550, the upper pane takes 550 - 286 = 264 pixels and the lower pane
    // starts at y = 264.
    leftPane.setBounds(0, 0, getWidth(), getHeight() - rightPaneTop);
    rightPane.setBounds(0, getHeight() - rightPaneTop, getWidth(), rightPaneHeight);
}

bool ProgramPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return application::FileDropProcessor::isInterestedIn(files);
}

void ProgramPaneComponent::filesDropped(const juce::StringArray& files, int, int)
{
    application::FileDropProcessor().dropFiles(files);
}
} // namespace solmira::ui
