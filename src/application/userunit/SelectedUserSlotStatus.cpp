#include "application/userunit/SelectedUserSlotStatus.h"

#include <algorithm>

namespace ui
{
void UserSlotSelection::setSelection(std::vector<int> slots)
{
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    selection = std::move(slots);
    signalChange();
}
} // namespace ui
