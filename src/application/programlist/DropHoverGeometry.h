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
    /** The most rows one timer step scrolls, with the pointer at the list's border. */
    static constexpr int fastestScrollRows = 10;

    /** The rows the list scrolls by itself per timer step: negative over the header and in the
        band of half a row under it, positive in the band of half a row at the bottom, from 1 at a
        band's inner edge to fastestScrollRows at the list's border; 0 in between and outside the
        list, so that a pointer that left the list toward another target leaves it where it is. */
    int autoScrollRows(int y) const noexcept;
};
} // namespace solmira::application
