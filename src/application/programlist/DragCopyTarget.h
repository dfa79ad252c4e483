#pragma once

#include <map>
#include <vector>

namespace solmira::application
{
/** Where a Ctrl drag of rows onto a row copies them: the block starts at the target row, moved up
    so that it ends at the last row at most. */
class DragCopyTarget
{
public:
    explicit DragCopyTarget(int rowCount)
        : rowCount(rowCount)
    {
    }

    /** target row -> dragged row, for the dragged rows in their order. */
    std::map<int, int> map(int targetRow, const std::vector<int>& draggedRows) const;

private:
    const int rowCount;
};
} // namespace solmira::application
