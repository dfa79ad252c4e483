/*
 * A table list box that drags its rows with a translucent snapshot as the picture and takes drops
 * with a live insertion bar. While something hovers, follow turns the pointer's y into an
 * insertion gap, a hovered row and an auto-scroll step through DropHoverGeometry. It repaints only
 * the rows whose feedback changed and runs a timer that scrolls and then follows again. The drag
 * listener decides which drags are wanted and what a drop does; this class only reports the gap
 * and the row. A picture with a copy badge replaces the plain one while the held keys mean copy,
 * but only for a drag this list started.
 */
#include "ui/programlist/DraggableTableListBox.h"

#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/HeldKeysDropMode.h"
#include "ui/programlist/ListStyle.h"

namespace solmira::ui
{
namespace
{
/** The picture with a plus in a round badge at its left end. */
juce::Image withCopyMark(const juce::Image& picture, juce::Colour colour)
{
    auto marked = picture.createCopy();
    juce::Graphics g(marked);
    // The badge is 18 pixels across, or the picture height less two when that is smaller, and is
    // centred vertically 2 pixels from the left edge: a 16-pixel row gets a badge 14 across at y
    // 1.
    const auto size = (float) juce::jmin(18, picture.getHeight() - 2);
    const juce::Rectangle<float> badge(2.0f, ((float) picture.getHeight() - size) / 2.0f, size, size);
    g.setColour(colour);
    g.fillEllipse(badge);
    g.setColour(juce::Colours::black);
    const auto centre = badge.getCentre();
    const auto arm = size * 0.28f;
    g.drawLine(centre.x - arm, centre.y, centre.x + arm, centre.y, 2.0f);
    g.drawLine(centre.x, centre.y - arm, centre.x, centre.y + arm, 2.0f);
    return marked;
}

/** The column's own width, or what its caption needs in the header's bold font when a translation
    is longer: a caption squeezed to fit is hard to read. */
int columnWidthFor(const juce::String& caption, int designedWidth)
{
    constexpr int captionInsets = 12;
    // The header font is bold and half the header height. A caption that measures 90 needs 102,
    // which replaces a designed width of 80 but not one of 120.
    const juce::Font headerFont((float) listHeaderHeight * 0.5f, juce::Font::bold);
    return juce::jmax(designedWidth, headerFont.getStringWidth(caption) + captionInsets);
}
} // namespace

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
    // Column IDs run from 1 to size, because the table header does not accept ID 0; a maximum
    // width of -1 leaves the width unlimited.
    for (int id = 1; id <= columns.size(); ++id)
        header.addColumn(columns.headerText(id), id, columnWidthFor(columns.headerText(id), columns.find(id)->width),
                         ListColumns::minimumWidth, -1, ListColumns::propertyFlags);
    applyHeaderColours(header);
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
    // The distance is measured as the sum of the horizontal and vertical travel: 3 right and 3
    // down counts as 6 against the threshold.
    return std::abs(travel.x) + std::abs(travel.y) > dragStartDistance;
}

bool DraggableTableListBox::startDraggingRows(const juce::var& description, const juce::MouseEvent& e)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    // Without an enclosing drag container no drag starts, and false tells the caller so.
    if (container == nullptr)
        return false;
    const auto pressedAt = e.getEventRelativeTo(this).getMouseDownPosition();
    juce::Point<int> offset;
    // The pictures from the last drag are reset first, so a press where no row can be found drags
    // with no picture and no copy badge.
    dragPicture = {};
    copyPicture = {};
    ownDrag = description;
    showingCopyPicture = false;
    if (auto* rowComponent = getComponentForRowNumber(getRowContainingPosition(pressedAt.x, pressedAt.y)))
    {
        // See-through, so that the insertion bar under the pointer shows.
        auto picture = rowComponent->createComponentSnapshot(rowComponent->getLocalBounds(), true, 1.0f)
                           .convertedToFormat(juce::Image::ARGB);
        picture.multiplyAllAlphas(0.7f);
        dragPicture = juce::ScaledImage(picture);
        copyPicture = juce::ScaledImage(withCopyMark(picture, findColour(SolmiraColours::accent)));
        // The offset keeps the pressed point of the row under the pointer, so the picture does not
        // jump when the drag starts.
        offset = -rowComponent->getLocalPoint(this, pressedAt);
    }
    container->startDragging(description, e.originalComponent, dragPicture, false,
                             dragPicture.getImage().isValid() ? &offset : nullptr, &e.source);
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
    // The row height handed to the geometry is never less than 1.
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
    // With no drag listener set, no drag is accepted.
    return dragListener != nullptr && dragListener->isInterestedInDragSource(details);
}

void DraggableTableListBox::itemDragEnter(const SourceDetails& details)
{
    dragOver = true;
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
    // The picture fades out over a while; a drop that changes the list should not show it meanwhile.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(true);
    follow(details.localPosition);
    // Gap and row are copied here because endHover resets both to -1 before the listener is
    // called.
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
    // A step of 0 means the pointer is outside both auto-scroll bands.
    autoScrollRows = geometry.autoScrollRows(position.y);
    showCopyMark();
    // The first step comes a whole interval after the pointer entered a band, so that a pointer
    // passing through it on the way to another target scrolls nothing.
    if (autoScrollRows == 0)
        stopTimer();
    else if (!isTimerRunning())
        startTimer(autoScrollIntervalMs);
    // The old and the new rows are repainted only when the gap or the row changed, so small moves
    // within a row cost nothing.
    if (oldGap != insertionGap || oldRow != hoveredRow)
    {
        repaintFeedbackRows(oldGap, oldRow);
        repaintFeedbackRows(insertionGap, hoveredRow);
    }
}

void DraggableTableListBox::showCopyMark()
{
    // The picture is swapped only when the copy state changes, a badged picture exists, and the
    // drag in progress is the one this list started; a drag begun elsewhere keeps its own picture.
    const auto copying = heldKeysDropMode() == application::DropMode::copy;
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this);
    if (copying == showingCopyPicture || !copyPicture.getImage().isValid() || container == nullptr ||
        container->getCurrentDragDescription() != ownDrag)
        return;
    showingCopyPicture = copying;
    container->setCurrentDragImage(copying ? copyPicture : dragPicture);
}

void DraggableTableListBox::endHover()
{
    stopTimer();
    const auto oldGap = insertionGap;
    const auto oldRow = hoveredRow;
    dragOver = false;
    // -1 means no gap and no row, and repaintFeedbackRows skips negative rows.
    insertionGap = -1;
    hoveredRow = -1;
    autoScrollRows = 0;
    repaintFeedbackRows(oldGap, oldRow);
}

// For gap 3 and hovered row 5, rows 3, 2 and 5 are repainted; for gap 0 only row 0 is, since gap -
// 1 is negative.
void DraggableTableListBox::repaintFeedbackRows(int gap, int row)
{
    // The insertion bar of gap g lies on row g, or on the last row for the gap after it.
    for (const auto r : {gap, gap - 1, row})
        if (r >= 0)
            repaintRow(r);
}

void DraggableTableListBox::timerCallback()
{
    auto* viewport = getViewport();
    // The timer may still fire once after the hover ended, so it then does nothing.
    if (!dragOver || autoScrollRows == 0 || viewport == nullptr)
        return;
    // The view scrolls by whole rows: a step of -2 moves it up two row heights on each tick.
    viewport->setViewPosition(viewport->getViewPositionX(),
                              viewport->getViewPositionY() + autoScrollRows * getRowHeight());
    // The rows moved under a still pointer.
    follow(lastPosition);
}
} // namespace solmira::ui
