#include "ui/programlist/DraggableTableListBox.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
DraggableTableListBox::DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* model)
    : juce::TableListBox(name, model)
{
}

DraggableTableListBox::~DraggableTableListBox()
{
    stopTimer();
}

void DraggableTableListBox::setUpColumns(const ListColumns& columns)
{
    setMultipleSelectionEnabled(true);
    auto& header = getHeader();
    header.setPopupMenuActive(false);
    for (int id = 1; id <= columns.size(); ++id)
        header.addColumn(columns.headerText(id), id, columns.find(id)->width, ListColumns::minimumWidth, -1,
                         ListColumns::propertyFlags);
    header.setColour(juce::TableHeaderComponent::textColourId, juce::Colour(SolmiraColours::brightTextArgb));
    for (const auto id :
         {juce::TableHeaderComponent::backgroundColourId, juce::TableHeaderComponent::highlightColourId})
        header.setColour(id, juce::Colour(SolmiraColours::listBackgroundArgb));
}

std::vector<int> DraggableTableListBox::getSelectedRowNumbers() const
{
    std::vector<int> rows;
    const auto selection = getSelectedRows();
    for (int i = 0; i < selection.size(); ++i)
        rows.push_back(selection[i]);
    return rows;
}

void DraggableTableListBox::selectRowNumbers(const std::vector<int>& rows)
{
    juce::SparseSet<int> set;
    for (const auto row : rows)
        set.addRange({row, row + 1});
    setSelectedRows(set);
}

bool DraggableTableListBox::hasTravelledFarEnough(const juce::MouseEvent& e) noexcept
{
    const auto travel = e.getOffsetFromDragStart();
    return std::abs(travel.x) + std::abs(travel.y) > dragStartDistance;
}

bool DraggableTableListBox::startDraggingRows(const juce::var& description, const juce::MouseEvent& e)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    if (container == nullptr)
        return false;
    const auto pressedAt = e.getEventRelativeTo(this).getMouseDownPosition();
    juce::ScaledImage image;
    juce::Point<int> offset;
    if (auto* rowComponent = getComponentForRowNumber(getRowContainingPosition(pressedAt.x, pressedAt.y)))
    {
        image = juce::ScaledImage(rowComponent->createComponentSnapshot(rowComponent->getLocalBounds(), true, 1.0f)
                                      .convertedToFormat(juce::Image::ARGB));
        offset = -rowComponent->getLocalPoint(this, pressedAt);
    }
    container->startDragging(description, e.originalComponent, image, false,
                             image.getImage().isValid() ? &offset : nullptr, &e.source);
    return true;
}

ProgramListDropFeedback DraggableTableListBox::getDropFeedback(bool copyMode) const noexcept
{
    return {dragOver, copyMode, hoveredRow, insertionGap};
}

application::DropHoverGeometry DraggableTableListBox::currentGeometry() const
{
    application::DropHoverGeometry geometry;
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
} // namespace solmira::ui
