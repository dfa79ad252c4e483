/*
 * Turns a pointer's y into list positions: it adds the scroll offset, takes away the header and
 * divides by the row height.
 */
#include "application/programlist/DropHoverGeometry.h"

#include <algorithm>

namespace solmira::application
{
int DropHoverGeometry::insertionGap(int y) const noexcept
{
    if (y >= listBottom)
        return -1;
    // Adding half a row rounds to the nearest gap. With header 20, rows 20 high and no scroll, y
    // 45 lies in row 1's upper half and gives (10 + 25) / 20 = gap 1.
    return std::clamp((rowHeight / 2 + scrollOffset + y - headerHeight) / rowHeight, 0, rowCount);
}

int DropHoverGeometry::hoveredRow(int y) const noexcept
{
    if (y >= listBottom)
        return -1;
    const auto row = (scrollOffset + y - headerHeight) / rowHeight;
    return row >= 0 && row < rowCount ? row : -1;
}

int DropHoverGeometry::autoScrollRows(int y) const noexcept
{
    if (y < 0 || y >= listHeight)
        return 0;
    if (y < headerHeight)
        return -fastestScrollRows;
    const auto band = std::max(1, rowHeight / 2);
    // depth runs from 1 at a band's inner edge to band at the list's border.
    const auto rowsAt = [band](int depth)
    { return band == 1 ? fastestScrollRows : 1 + (fastestScrollRows - 1) * (depth - 1) / (band - 1); };
    if (y < headerHeight + band)
        return -rowsAt(headerHeight + band - y);
    if (y >= listHeight - band)
        return rowsAt(y - (listHeight - band) + 1);
    return 0;
}
} // namespace solmira::application
