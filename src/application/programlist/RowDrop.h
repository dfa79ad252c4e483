#pragma once

#include "application/DropMode.h"

#include <map>
#include <optional>
#include <vector>

namespace solmira::application
{
/** Where a drop of list rows lands, for the program list and the user unit lists alike: a copy over
    the rows from the hovered row on, or the dragged rows inserted at the gap. */
struct RowDrop
{
    /** A copy's (target row, source row) pairs; empty for a move. */
    std::map<int, int> copyTargets;
    /** A move's new order: row i takes the old row order[i]; empty for a copy. */
    std::vector<int> order;
    /** The rows that hold the dropped content after the edit. */
    std::vector<int> landedRows;

    /** The drop of rows on a list of rowCount rows, or nothing when it has no place: a copy needs a
        hovered row, a move an insertion gap (-1 for none). */
    static std::optional<RowDrop> of(DropMode mode, const std::vector<int>& rows, int rowCount, int insertionGap,
                                     int hoveredRow);
};
} // namespace solmira::application
