#pragma once

#include <map>
#include <vector>

namespace solmira::application
{
/** Where preset programs dropped onto a row go: from the target row downwards; those that would
    fall past the last row are left out. */
class DragCopyPreset
{
public:
    explicit DragCopyPreset(int rowCount)
        : rowCount(rowCount)
    {
    }

    /** target row -> preset program code. */
    std::map<int, int> map(int targetRow, const std::vector<int>& codes) const;

private:
    const int rowCount;
};
} // namespace solmira::application
