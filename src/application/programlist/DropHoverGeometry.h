#pragma once

namespace solmira::application
{
/** Where a drag hovers over a list: the gap between rows it would insert into, the row it would
    copy onto, and how fast the list scrolls by itself near its edges.

    All positions are in the list's own pixels: y from its top, the header included.
*/
struct DropHoverGeometry
{
    int headerHeight = 0;
    int rowHeight = 1;
    int rowCount = 0;
    /** How far the rows are scrolled, in pixels. */
    int scrollOffset = 0;
    /** Where the list area ends; at and below it there is neither gap nor row. */
    int listBottom = 0;
    /** The list's whole height, for the scrolling near the lower edge. */
    int listHeight = 0;

    /** The gap before row g (rowCount: after the last row), or -1 below the list area. */
    int insertionGap(int y) const noexcept;
    /** The row under y, or -1 below the last row and below the list area. */
    int hoveredRow(int y) const noexcept;
    /** The change of the scroll position (a proportion of the range) per timer step: negative near
        the top, positive near the bottom, 0 in between. */
    double autoScrollSpeed(int y) const noexcept;
};
} // namespace solmira::application
