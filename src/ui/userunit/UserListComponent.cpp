/*
 * Joins a table list box to a view, which paints rows and cells, and to a controller, which takes
 * selections and drops. Paint calls go to the view, selection changes go to the controller, and
 * each data change reloads and repaints the table. A drag carries the selected rows as a
 * description that a drop decodes again; the held keys choose between moving and copying.
 */
#include "ui/userunit/UserListComponent.h"

#include "application/userunit/UserListDragItem.h"
#include "ui/programlist/HeldKeysDropMode.h"

namespace solmira::ui
{
UserListComponent::UserListComponent(UserListViewInterface& listView,
                                     application::UserListControllerInterface& listController,
                                     const juce::String& tableName)
    : view(listView)
    , controller(listController)
    , table(tableName, this)
{
    table.setUpColumns(view.getColumns());
    table.setDragListener(this);
    // With nested children included, presses and drags on any row or cell reach mouseDown and
    // mouseDrag here.
    table.addMouseListener(this, true);
    addAndMakeVisible(table);
    table.updateContent();
    data::DataChangeBroadcaster::getInstance()->addListener(this);
}

UserListComponent::~UserListComponent()
{
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    table.removeMouseListener(this);
}

void UserListComponent::setRowHeight(int height)
{
    // The height is clamped to at least one pixel, so a zero or negative height still leaves rows
    // with a size.
    table.setRowHeight(juce::jmax(1, height));
}

int UserListComponent::rowAt(juce::Point<int> position) const
{
    return table.currentGeometry().hoveredRow(table.getLocalPoint(this, position).y);
}

void UserListComponent::resized()
{
    table.setBounds(getLocalBounds());
}

int UserListComponent::getNumRows()
{
    return view.getNumRows();
}

void UserListComponent::paintRowBackground(juce::Graphics& g, int rowNumber, int width, int height, bool rowIsSelected)
{
    // The drop feedback is asked for with the copy mode of the keys held now, so the insertion
    // mark can differ between moving and copying.
    const auto copyMode = heldKeysDropMode() == application::DropMode::copy;
    view.paintRowBackground(g, rowNumber, width, height, rowIsSelected, table.getDropFeedback(copyMode));
}

void UserListComponent::paintCell(juce::Graphics& g, int rowNumber, int columnId, int width, int height,
                                  bool rowIsSelected)
{
    view.paintCell(g, rowNumber, columnId, width, height, rowIsSelected);
}

void UserListComponent::selectedRowsChanged(int)
{
    controller.setSelection(table.getSelectedRowNumbers());
}

void UserListComponent::dataChanged()
{
    table.updateContent();
    table.repaint();
}

void UserListComponent::mouseDown(const juce::MouseEvent&)
{
    // Each press rearms the drag, so one gesture starts at most one drag.
    dragStarted = false;
}

void UserListComponent::mouseDrag(const juce::MouseEvent& e)
{
    // A drag starts only once the pointer has moved far enough and none has started yet in this
    // gesture; with no rows selected there is nothing to drag.
    if (dragStarted || !DraggableTableListBox::hasTravelledFarEnough(e))
        return;
    const auto rows = table.getSelectedRowNumbers();
    if (!rows.empty())
        dragStarted = table.startDraggingRows(application::UserListDragItem::describe(rows), e);
}

bool UserListComponent::isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details)
{
    // Only descriptions that decode back to row numbers are accepted.
    return application::UserListDragItem::rowsOf(details.description).has_value();
}

void UserListComponent::itemDropped(const juce::DragAndDropTarget::SourceDetails& details, int insertionGap,
                                    int hoveredRow)
{
    const auto rows = application::UserListDragItem::rowsOf(details.description);
    if (!rows || rows->empty())
        return;
    // A drop that lands nowhere changes nothing, the selection included.
    if (const auto dropped = controller.drop(heldKeysDropMode(), *rows, view.getNumRows(), insertionGap, hoveredRow);
        !dropped.empty())
        table.selectRowNumbers(dropped);
}
} // namespace solmira::ui
