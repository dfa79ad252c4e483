#include "ui/mainwindow/LeftPaneComponent.h"

#include "data/DataCenter.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ListStyle.h"

LeftPaneComponent::LeftPaneComponent()
    : controller(x40718_data::DataCenter::getInstance()->getLibrary())
    , view(x40718_data::DataCenter::getInstance()->getLibrary(), controller)
    , programList(view, controller)
{
    programList.setName("Program List");
    x40718_ui::applyListStyle(programList, programList.getTable(), lookAndFeel);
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
    rowHeight = x40718_ui::preferredListRowHeight();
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
