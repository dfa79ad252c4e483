/*
 * Codes go to consecutive rows from targetRow. With 10 rows, target 8 and five codes, rows 8 and 9
 * get the first two codes. A target outside the rows gives an empty map.
 */
#include "application/programlist/DragCopyPreset.h"

#include <algorithm>

namespace solmira::application
{
std::map<int, int> DragCopyPreset::map(int targetRow, const std::vector<int>& codes) const
{
    std::map<int, int> targets;
    if (targetRow < 0 || targetRow >= rowCount)
        return targets;
    const auto count = std::min(rowCount - targetRow, (int) codes.size());
    for (int i = 0; i < count; ++i)
        targets[targetRow + i] = codes[(std::size_t) i];
    return targets;
}
} // namespace solmira::application
