/*
 * Builds a RowDrop from the dragged rows. A copy maps the rows onto targets from the hovered row
 * with DragCopyTarget. A move reorders the rows into the insertion gap with DragInsertOrder.
 */
#include "application/programlist/RowDrop.h"

#include "application/programlist/DragCopyTarget.h"
#include "application/programlist/DragInsertOrder.h"

namespace solmira::application
{
std::optional<RowDrop> RowDrop::of(DropMode mode, const std::vector<int>& rows, int rowCount, int insertionGap,
                                   int hoveredRow)
{
    // No dragged rows means no drop in either mode.
    if (rows.empty())
        return std::nullopt;
    RowDrop drop;
    if (mode == DropMode::copy)
    {
        if (hoveredRow < 0)
            return std::nullopt;
        drop.copyTargets = DragCopyTarget(rowCount).map(hoveredRow, rows);
        // The landed rows are the copy's target rows, in the map's ascending key order.
        for (const auto& target : drop.copyTargets)
            drop.landedRows.push_back(target.first);
        return drop;
    }
    if (insertionGap < 0)
        return std::nullopt;
    DragInsertOrder order(rowCount);
    order.compute(rows, insertionGap);
    drop.order = order.getOrder();
    drop.landedRows = order.getNewPositions();
    return drop;
}
} // namespace solmira::application
