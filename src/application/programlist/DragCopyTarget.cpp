/*
 * With 10 rows, three rows dropped onto row 9 start at row 7. More dragged rows than rows keep
 * only the first rowCount, from row 0. A negative target starts at 0.
 */
#include "application/programlist/DragCopyTarget.h"

#include <algorithm>

namespace solmira::application
{
std::map<int, int> DragCopyTarget::map(int targetRow, const std::vector<int>& draggedRows) const
{
    const auto count = std::min((int) draggedRows.size(), rowCount);
    const auto start = std::max(0, std::min(targetRow, rowCount - count));
    std::map<int, int> targets;
    for (int i = 0; i < count; ++i)
        targets[start + i] = draggedRows[(std::size_t) i];
    return targets;
}
} // namespace solmira::application
