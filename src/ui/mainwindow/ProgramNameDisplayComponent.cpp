/*
 * Draws two centred text lines for the header, repaints only when setLines() changes one of them,
 * and lets mouse clicks through.
 */
#include "ui/mainwindow/ProgramNameDisplayComponent.h"

#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
ProgramNameDisplayComponent::ProgramNameDisplayComponent()
{
    setSize(200, 40);
    // Clicks fall through to the components beneath.
    setInterceptsMouseClicks(false, false);
}

void ProgramNameDisplayComponent::setLines(const juce::String& slotLine, const juce::String& nameLine)
{
    if (slotLine == slotText && nameLine == nameText)
        return;
    slotText = slotLine;
    nameText = nameLine;
    repaint();
}

void ProgramNameDisplayComponent::paint(juce::Graphics& g)
{
    g.setColour(findColour(SolmiraColours::brightText));
    g.setFont(FontLibrary::getInstance()->getFont("HeaderProgDisplay"));
    // Each line is 18 pixels high and 192 wide, drawn without ellipsis, so a longer text is cut
    // off.
    g.drawText(slotText, 0, 0, 192, 18, juce::Justification::centred, false);
    g.drawText(nameText, 0, 18, 192, 18, juce::Justification::centred, false);
}
} // namespace solmira::ui
