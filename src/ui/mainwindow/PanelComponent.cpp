/*
 * A named component that paints its whole area in the list background colour.
 */
#include "ui/mainwindow/PanelComponent.h"

#include "ui/lookandfeel/SolmiraColours.h"

PanelComponent::PanelComponent(const juce::String& name)
    : juce::Component(name)
{
}

void PanelComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::listBackground));
}
