#pragma once

#include "application/userunit/UserListControllerInterface.h"
#include "data/DataChangeBroadcaster.h"
#include "ui/programlist/DraggableTableListBox.h"
#include "ui/userunit/UserListViewInterface.h"

namespace solmira::ui
{
/** A user unit list: one row per slot, where the user selects slots and drags them to reorder
    them, or with Ctrl held to copy them onto other slots.

    Hands its selection to the controller; repaints on every data change. Drags start through the
    nearest drag container above it. Message thread only.
*/
class UserListComponent : public juce::Component,
                          public juce::TableListBoxModel,
                          private data::DataChangeObserver,
                          private DraggableTableListBoxListener
{
public:
    /** view and controller must outlive the component; tableName names the table. */
    UserListComponent(UserListViewInterface& view, application::UserListControllerInterface& controller,
                      const juce::String& tableName);
    ~UserListComponent() override;

    void setRowHeight(int height);
    DraggableTableListBox& getTable() noexcept { return table; }

    /** The row under a point of this component, or -1 below the last row, as a drop finds it. */
    int rowAt(juce::Point<int> position) const;

    void resized() override;

    int getNumRows() override;
    void paintRowBackground(juce::Graphics&, int rowNumber, int width, int height, bool rowIsSelected) override;
    void paintCell(juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    void selectedRowsChanged(int lastRowSelected) override;

    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;

private:
    void dataChanged() override;
    bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails&) override;
    void itemDropped(const juce::DragAndDropTarget::SourceDetails&, int insertionGap, int hoveredRow) override;

    UserListViewInterface& view;
    application::UserListControllerInterface& controller;
    DraggableTableListBox table;
    bool dragStarted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UserListComponent)
};
} // namespace solmira::ui
