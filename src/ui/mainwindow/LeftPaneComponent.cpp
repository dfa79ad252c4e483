#include "ui/mainwindow/LeftPaneComponent.h"

#include "data/DataCenter.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/lookandfeel/SolmiraColours.h"

LeftPaneComponent::LeftPaneComponent()
    : controller(x40718_data::DataCenter::getInstance()->getLibrary())
    , view(x40718_data::DataCenter::getInstance()->getLibrary(), controller)
    , programList(view, controller)
{
    programList.setName("Program List");
    programList.setLookAndFeel(&lookAndFeel);
    auto& table = programList.getTable();
    table.setHeaderHeight(headerHeight);
    table.setColour(juce::ListBox::backgroundColourId, juce::Colours::black);
    programList.setColour(x40718_ui::SolmiraColours::listDropTarget,
                          juce::Colour(x40718_ui::SolmiraColours::listDropTargetArgb));
    programList.setColour(x40718_ui::SolmiraColours::listInsertBar,
                          juce::Colour(x40718_ui::SolmiraColours::listInsertBarArgb));
    addAndMakeVisible(programList);

    application::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
    preferencesChanged();
}

LeftPaneComponent::~LeftPaneComponent()
{
    application::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    programList.setLookAndFeel(nullptr);
}

void LeftPaneComponent::preferencesChanged()
{
    const auto stored = x40718_preferences::PreferencesData::getInstance()->getInt(
        x40718_preferences::PreferenceKeys::programListHeight, 25);
    rowHeight = juce::jmax(1, stored);
    programList.setRowHeight(rowHeight);
    // The list fonts may have changed with the row height.
    programList.getTable().updateContent();
    programList.getTable().repaint();
}

void LeftPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::listBackground));
}

void LeftPaneComponent::resized()
{
    programList.setBounds(getLocalBounds());
}
