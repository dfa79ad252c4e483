/*
 * Rebuilds the order in three passes: it cleans the dragged list, collects the staying rows while
 * counting dragged rows before the gap, then inserts the block at the reduced gap and records its
 * positions. With 5 rows, dragged {1, 3} and gap 4, the gap drops to 2, the staying rows read [0,
 * 2, 4], the order becomes [0, 2, 1, 3, 4] and the new positions are 2 and 3.
 */
#include "application/programlist/DragInsertOrder.h"

#include <algorithm>

namespace solmira::application
{
void DragInsertOrder::compute(const std::vector<int>& dragged, int gap)
{
    // A description from elsewhere may be unsorted or name rows twice or out of range.
    std::vector<int> draggedRows;
    for (const auto row : dragged)
        if (row >= 0 && row < rowCount)
            draggedRows.push_back(row);
    std::sort(draggedRows.begin(), draggedRows.end());
    draggedRows.erase(std::unique(draggedRows.begin(), draggedRows.end()), draggedRows.end());

    order.clear();
    order.reserve((std::size_t) rowCount);
    adjustedGap = std::clamp(gap, 0, rowCount);
    for (int row = 0; row < rowCount; ++row)
    {
        if (std::binary_search(draggedRows.begin(), draggedRows.end(), row))
        {
            if (row < gap)
                --adjustedGap;
        }
        else
            order.push_back(row);
    }
    adjustedGap = std::clamp(adjustedGap, 0, (int) order.size());
    order.insert(order.begin() + adjustedGap, draggedRows.begin(), draggedRows.end());

    newPositions.clear();
    for (int i = 0; i < (int) draggedRows.size(); ++i)
        newPositions.push_back(adjustedGap + i);
}
} // namespace solmira::application
