#pragma once

#include "application/DropMode.h"

#include <map>
#include <vector>

namespace solmira::application
{
/** The edits a user unit list turns the user's gestures into. Rows are slot numbers. */
class UserListControllerInterface
{
public:
    virtual ~UserListControllerInterface() = default;

    /** The list's selected rows changed: they become the list's selection status. */
    virtual void setSelection(const std::vector<int>& rows) = 0;
    /** Reorders the slots: slot i takes the content of the old slot order[i]. */
    virtual void dragInsert(const std::vector<int>& order) = 0;
    /** Copies slot source over slot target for every (target, source). */
    virtual void dragCopy(const std::map<int, int>& targets) = 0;
    /** Drops rows of a list of rowCount rows: with DropMode::copy over the rows from hoveredRow on,
        with move inserted at insertionGap. Returns the rows that now hold the dropped content;
        none, and no edit, when the drop has no place (-1 for the row or the gap it needs). */
    virtual std::vector<int> drop(DropMode mode, const std::vector<int>& rows, int rowCount, int insertionGap,
                                  int hoveredRow) = 0;
};
} // namespace solmira::application
