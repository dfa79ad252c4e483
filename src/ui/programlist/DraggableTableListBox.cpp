#include "ui/programlist/DraggableTableListBox.h"

namespace ui
{
DraggableTableListBox::DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* model)
    : juce::TableListBox(name, model)
{
}

DraggableTableListBox::~DraggableTableListBox()
{
    stopTimer();
}

ProgramListDropFeedback DraggableTableListBox::getDropFeedback(bool copyMode) const noexcept
{
    return {dragOver, copyMode, hoveredRow, insertionGap};
}

DropHoverGeometry DraggableTableListBox::currentGeometry() const
{
    DropHoverGeometry geometry;
    geometry.headerHeight = getHeaderHeight();
    geometry.rowHeight = juce::jmax(1, getRowHeight());
    geometry.rowCount = getModel() != nullptr ? getModel()->getNumRows() : 0;
    if (auto* viewport = getViewport())
    {
        geometry.scrollOffset = viewport->getViewPositionY();
        geometry.listBottom = viewport->getY() + viewport->getMaximumVisibleHeight();
    }
    geometry.listHeight = getHeight();
    return geometry;
}

bool DraggableTableListBox::isInterestedInDragSource(const SourceDetails& details)
{
    return dragListener != nullptr && dragListener->isInterestedInDragSource(details);
}

void DraggableTableListBox::itemDragEnter(const SourceDetails& details)
{
    dragOver = true;
    startTimer(autoScrollIntervalMs);
    follow(details.localPosition);
}

void DraggableTableListBox::itemDragMove(const SourceDetails& details)
{
    follow(details.localPosition);
}

void DraggableTableListBox::itemDragExit(const SourceDetails&)
{
    endHover();
}

void DraggableTableListBox::itemDropped(const SourceDetails& details)
{
    follow(details.localPosition);
    const auto gap = insertionGap;
    const auto row = hoveredRow;
    endHover();
    if (dragListener != nullptr)
        dragListener->itemDropped(details, gap, row);
}

void DraggableTableListBox::follow(juce::Point<int> position)
{
    lastPosition = position;
    const auto geometry = currentGeometry();
    const auto oldGap = insertionGap;
    const auto oldRow = hoveredRow;
    insertionGap = geometry.insertionGap(position.y);
    hoveredRow = geometry.hoveredRow(position.y);
    autoScrollSpeed = geometry.autoScrollSpeed(position.y);
    if (oldGap != insertionGap || oldRow != hoveredRow)
    {
        repaintFeedbackRows(oldGap, oldRow);
        repaintFeedbackRows(insertionGap, hoveredRow);
    }
}

void DraggableTableListBox::endHover()
{
    stopTimer();
    const auto oldGap = insertionGap;
    const auto oldRow = hoveredRow;
    dragOver = false;
    insertionGap = -1;
    hoveredRow = -1;
    autoScrollSpeed = 0.0;
    repaintFeedbackRows(oldGap, oldRow);
}

void DraggableTableListBox::repaintFeedbackRows(int gap, int row)
{
    // The insertion bar of gap g lies on row g, or on the last row for the gap after it.
    for (const auto r : {gap, gap - 1, row})
        if (r >= 0)
            repaintRow(r);
}

void DraggableTableListBox::timerCallback()
{
    if (!dragOver || autoScrollSpeed == 0.0)
        return;
    setVerticalPosition(juce::jlimit(0.0, 1.0, getVerticalPosition() + autoScrollSpeed));
    // The rows moved under a still pointer.
    follow(lastPosition);
}
} // namespace ui
