#include "application/programlist/DragInsertOrder.h"

#include <algorithm>

namespace ui
{
void DragInsertOrder::compute(const std::vector<int>& draggedRows, int gap)
{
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
    std::vector<int> block;
    for (const auto row : draggedRows)
        if (row >= 0 && row < rowCount)
            block.push_back(row);
    order.insert(order.begin() + adjustedGap, block.begin(), block.end());

    newPositions.clear();
    for (int i = 0; i < (int) block.size(); ++i)
        newPositions.push_back(adjustedGap + i);
}
} // namespace ui
