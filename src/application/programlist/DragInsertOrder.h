#pragma once

#include <vector>

namespace solmira::application
{
/** The new order of the rows after dragged rows are dropped into a gap between rows.

    The dragged rows leave their places and come back as one block, ascending, at the gap; the gap
    counts the rows before it as they were before the drag.
*/
class DragInsertOrder
{
public:
    explicit DragInsertOrder(int rowCount)
        : rowCount(rowCount)
    {
    }

    /** order[i] is the old row now at position i. Dragged rows out of range or named twice are
        left out; the gap is clamped to 0 to rowCount. */
    void compute(const std::vector<int>& draggedRows, int gap);

    const std::vector<int>& getOrder() const noexcept { return order; }
    /** Where the dragged rows are after the move, ascending. */
    const std::vector<int>& getNewPositions() const noexcept { return newPositions; }
    /** The gap counted without the dragged rows: the position of the block's first row. */
    int getAdjustedGap() const noexcept { return adjustedGap; }

private:
    const int rowCount;
    std::vector<int> order;
    std::vector<int> newPositions;
    int adjustedGap = 0;
};
} // namespace solmira::application
