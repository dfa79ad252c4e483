/*
 * Builds the program list pane from the data center's library: the controller, then the view over
 * library and controller, the find bar, and the list component over view and controller. The class
 * declares its members in that same order, which the initialiser list depends on. A preferences
 * listener reapplies the row height, and it is also called once at construction.
 */
#include "ui/mainwindow/LeftPaneComponent.h"

#include "data/DataCenter.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/ListStyle.h"

namespace solmira::ui
{
LeftPaneComponent::LeftPaneComponent()
    : controller(data::DataCenter::getInstance()->getLibrary())
    , view(data::DataCenter::getInstance()->getLibrary(), controller)
    , findBar(data::DataCenter::getInstance()->getLibrary())
    , programList(view, controller)
{
    addAndMakeVisible(findBar);
    programList.setName("Program List");
    // The list is styled with the pane's own look and feel, and the destructor detaches it from
    // the list again.
    applyListStyle(programList, programList.getTable(), lookAndFeel);
    addAndMakeVisible(programList);

    preferences::PreferencesDataChangeBroadcaster::getInstance()->addListener(this);
    preferencesChanged();
}

LeftPaneComponent::~LeftPaneComponent()
{
    preferences::PreferencesDataChangeBroadcaster::getInstance()->removeListener(this);
    programList.setLookAndFeel(nullptr);
}

void LeftPaneComponent::preferencesChanged()
{
    rowHeight = preferredListRowHeight();
    // The height is read from the preferences each time, so a change takes effect on the next
    // notification.
    programList.setRowHeight(rowHeight);
    // The list fonts may have changed with the row height.
    programList.getTable().updateContent();
    programList.getTable().repaint();
}

void LeftPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::listBackground));
}

void LeftPaneComponent::resized()
{
    auto area = getLocalBounds();
    // The find bar takes its fixed height from the top, and the list gets the rest.
    findBar.setBounds(area.removeFromTop(ProgramFindBar::height));
    programList.setBounds(area);
}
} // namespace solmira::ui
