#include "ui/userunit/UserPaneComponent.h"

#include "application/filecommands/FileDropProcessor.h"
#include "data/DataCenter.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ListStyle.h"

UserPaneComponent::UserPaneComponent(const x40718_ui::UserUnitFamily& family)
    : controller(family, x40718_data::DataCenter::getInstance()->getUserData())
    , view(family, x40718_data::DataCenter::getInstance()->getUserData())
    , list(view, controller, family.tableName)
{
    list.setName(family.tableName);
    x40718_ui::applyListStyle(list, list.getTable(), lookAndFeel);
    view.setColourSource(&list);
    addAndMakeVisible(list);
    setSize(initialWidth, initialHeight);

    application::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
    preferencesChanged();
}

UserPaneComponent::~UserPaneComponent()
{
    application::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    view.setColourSource(nullptr);
    list.setLookAndFeel(nullptr);
}

void UserPaneComponent::preferencesChanged()
{
    rowHeight = x40718_ui::preferredListRowHeight();
    list.setRowHeight(rowHeight);
    list.getTable().updateContent();
    list.getTable().repaint();
}

void UserPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::listBackground));
}

void UserPaneComponent::resized()
{
    list.setBounds(getLocalBounds());
}

bool UserPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return x40718_application::FileDropProcessor::isInterestedInUnitFiles(files);
}

void UserPaneComponent::filesDropped(const juce::StringArray& files, int x, int y)
{
    const auto row = list.rowAt(list.getLocalPoint(this, juce::Point<int>(x, y)));
    x40718_application::FileDropProcessor().dropUserUnitFiles(files, row, view.getFamily().unitKind);
}
