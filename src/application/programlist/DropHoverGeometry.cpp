#include "application/programlist/DropHoverGeometry.h"

#include <algorithm>

namespace solmira::application
{
namespace
{
// The speed grows with the square of the depth into the edge zone, scaled so that a full zone of
// half a row moves the list a few percent per step.
constexpr double speedScale = 3600.0;
} // namespace

int DropHoverGeometry::insertionGap(int y) const noexcept
{
    if (y >= listBottom)
        return -1;
    return std::clamp((rowHeight / 2 + scrollOffset + y - headerHeight) / rowHeight, 0, rowCount);
}

int DropHoverGeometry::hoveredRow(int y) const noexcept
{
    if (y >= listBottom)
        return -1;
    const auto row = (scrollOffset + y - headerHeight) / rowHeight;
    return row >= 0 && row < rowCount ? row : -1;
}

double DropHoverGeometry::autoScrollSpeed(int y) const noexcept
{
    const auto h = rowHeight / 2;
    if (y < headerHeight)
        return -(double) (h * h) / speedScale;
    if (y < headerHeight + h)
    {
        const auto depth = h - (y - headerHeight);
        return -(double) (depth * depth) / speedScale;
    }
    if (y > listHeight - h)
    {
        const auto depth = y + h - listHeight + 1;
        return (double) (depth * depth) / speedScale;
    }
    return 0.0;
}
} // namespace solmira::application
