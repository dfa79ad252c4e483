/*
 * Hosts one user unit list for a unit family. The controller and the view both read the shared
 * user data, and the list joins them. The pane follows preference changes for row height and
 * accepts unit files dropped on it.
 */
#include "ui/userunit/UserPaneComponent.h"

#include "application/filecommands/FileDropProcessor.h"
#include "data/DataCenter.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ListStyle.h"

namespace solmira::ui
{
UserPaneComponent::UserPaneComponent(const application::UserUnitFamily& family)
    : controller(family, data::DataCenter::getInstance()->getUserData())
    , view(family, data::DataCenter::getInstance()->getUserData())
    , list(view, controller, family.tableName)
{
    list.setName(family.tableName);
    applyListStyle(list, list.getTable(), lookAndFeel);
    // The view paints nothing until it has a colour source; the destructor clears it again before
    // the list goes.
    view.setColourSource(&list);
    addAndMakeVisible(list);
    setSize(initialWidth, initialHeight);

    preferences::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
    // Called once here so the row height matches the preferences before any change arrives.
    preferencesChanged();
}

UserPaneComponent::~UserPaneComponent()
{
    preferences::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    view.setColourSource(nullptr);
    list.setLookAndFeel(nullptr);
}

void UserPaneComponent::preferencesChanged()
{
    rowHeight = preferredListRowHeight();
    list.setRowHeight(rowHeight);
    list.getTable().updateContent();
    list.getTable().repaint();
}

void UserPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::listBackground));
}

void UserPaneComponent::resized()
{
    list.setBounds(getLocalBounds());
}

bool UserPaneComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return application::FileDropProcessor::isInterestedInUnitFiles(files);
}

void UserPaneComponent::filesDropped(const juce::StringArray& files, int x, int y)
{
    // The point is converted into the list's coordinates because rowAt expects one. A drop below
    // the last row passes -1.
    const auto row = list.rowAt(list.getLocalPoint(this, juce::Point<int>(x, y)));
    application::FileDropProcessor().dropUserUnitFiles(files, row, view.getFamily().unitKind);
}
} // namespace solmira::ui
