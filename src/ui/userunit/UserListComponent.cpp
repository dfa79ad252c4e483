#include "ui/userunit/UserListComponent.h"

#include "application/programlist/DragCopyTarget.h"
#include "application/programlist/DragInsertOrder.h"
#include "application/userunit/UserListDragItem.h"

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
    const auto copyMode = juce::ModifierKeys::currentModifiers.isCtrlDown();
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
    dragStarted = false;
}

void UserListComponent::mouseDrag(const juce::MouseEvent& e)
{
    if (dragStarted || !DraggableTableListBox::hasTravelledFarEnough(e))
        return;
    const auto rows = table.getSelectedRowNumbers();
    if (!rows.empty())
        dragStarted = table.startDraggingRows(application::UserListDragItem::describe(rows), e);
}

bool UserListComponent::isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details)
{
    return application::UserListDragItem::rowsOf(details.description).has_value();
}

void UserListComponent::itemDropped(const juce::DragAndDropTarget::SourceDetails& details, int insertionGap,
                                    int hoveredRow)
{
    const auto rows = application::UserListDragItem::rowsOf(details.description);
    if (!rows || rows->empty())
        return;
    const auto rowCount = view.getNumRows();
    if (juce::ModifierKeys::currentModifiers.isCtrlDown())
    {
        if (hoveredRow < 0)
            return;
        const auto targets = application::DragCopyTarget(rowCount).map(hoveredRow, *rows);
        controller.dragCopy(targets);
        std::vector<int> targetRows;
        for (const auto& target : targets)
            targetRows.push_back(target.first);
        table.selectRowNumbers(targetRows);
        return;
    }
    if (insertionGap < 0)
        return;
    application::DragInsertOrder order(rowCount);
    order.compute(*rows, insertionGap);
    controller.dragInsert(order.getOrder());
    table.selectRowNumbers(order.getNewPositions());
}
} // namespace solmira::ui
