#include "ui/mainwindow/ProgramNameDisplayComponent.h"

#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

solmira::ui::ProgramNameDisplayComponent::ProgramNameDisplayComponent()
{
    setSize(200, 40);
    setInterceptsMouseClicks(false, false);
}

void solmira::ui::ProgramNameDisplayComponent::setLines(const juce::String& slotLine, const juce::String& nameLine)
{
    if (slotLine == slotText && nameLine == nameText)
        return;
    slotText = slotLine;
    nameText = nameLine;
    repaint();
}

void solmira::ui::ProgramNameDisplayComponent::paint(juce::Graphics& g)
{
    g.setColour(findColour(solmira::ui::SolmiraColours::brightText));
    g.setFont(solmira::ui::FontLibrary::getInstance()->getFont("HeaderProgDisplay"));
    g.drawText(slotText, 0, 0, 192, 18, juce::Justification::centred, false);
    g.drawText(nameText, 0, 18, 192, 18, juce::Justification::centred, false);
}
