/*
 * Normalises a new selection, then stores it and signals the observers.
 */
#include "application/userunit/SelectedUserSlotStatus.h"

#include <algorithm>

namespace solmira::application
{
void UserSlotSelection::setSelection(std::vector<int> slots)
{
    std::sort(slots.begin(), slots.end());
    // unique removes only adjacent repeats, hence the sort before it: {5, 2, 5} becomes {2, 5}.
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    selection = std::move(slots);
    signalChange();
}
} // namespace solmira::application
