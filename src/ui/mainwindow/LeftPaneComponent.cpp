#include "ui/mainwindow/LeftPaneComponent.h"

#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/lookandfeel/SolmiraColours.h"

LeftPaneComponent::LeftPaneComponent()
{
    application::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
    preferencesChanged();
}

LeftPaneComponent::~LeftPaneComponent()
{
    application::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
}

void LeftPaneComponent::preferencesChanged()
{
    const auto stored = x40718_preferences::PreferencesData::getInstance()->getInt(
        x40718_preferences::PreferenceKeys::programListHeight, 25);
    rowHeight = juce::jmax(1, stored);
}

void LeftPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::listBackground));
}
