#include "ui/mainwindow/ProgramPaneComponent.h"

#include "application/filecommands/FileDropProcessor.h"
#include "ui/lookandfeel/SolmiraColours.h"

solmira::ui::ProgramPaneComponent::ProgramPaneComponent()
{
    addAndMakeVisible(leftPane);
    addAndMakeVisible(rightPane);
    setSize(790, 550);
}

void solmira::ui::ProgramPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(solmira::ui::SolmiraColours::listBackground));
}

void solmira::ui::ProgramPaneComponent::resized()
{
    leftPane.setBounds(0, 0, getWidth(), getHeight() - rightPaneTop);
    rightPane.setBounds(0, getHeight() - rightPaneTop, getWidth(), rightPaneHeight);
}

bool solmira::ui::ProgramPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return solmira::application::FileDropProcessor::isInterestedIn(files);
}

void solmira::ui::ProgramPaneComponent::filesDropped(const juce::StringArray& files, int, int)
{
    solmira::application::FileDropProcessor().dropFiles(files);
}
