#include "application/userunit/UserListController.h"

#include "application/ApplicationUndoManager.h"

namespace solmira::application
{
UserListController::UserListController(const UserUnitFamily& unitFamily, data::UserData& userData)
    : family(unitFamily)
    , data(userData)
{
}

void UserListController::setSelection(const std::vector<int>& rows)
{
    family.selection().setSelection(rows);
}

void UserListController::dragInsert(const std::vector<int>& order)
{
    const data::UserData snapshot(data);
    auto* undoManager = ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragInsert");
    for (int i = 0; i < (int) order.size() && i < family.slotCount; ++i)
        if (const auto source = order[(std::size_t) i]; source != i)
            undoManager->perform(family.makeSetAction(i, family.slotOf(snapshot, source)));
}

void UserListController::dragCopy(const std::map<int, int>& targets)
{
    const data::UserData snapshot(data);
    auto* undoManager = ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragCopy");
    for (const auto& [target, source] : targets)
        if (const auto copy = copyOf(family.slotOf(snapshot, source)))
            undoManager->perform(family.makeSetAction(target, *copy));
}

std::optional<data::UserSlotData> UserListController::copyOf(const data::UserSlotData& slot)
{
    using data::UserSlotData;
    if (slot.getSlotState() == UserSlotData::slotEmpty)
        return UserSlotData();
    // A copy is a new unit for its slot, written when the user data are sent; it must not claim the
    // instrument slot of its source, which Send would then move instead of copying. A unit known
    // only by the header the instrument reported has nothing to write and cannot be copied.
    if (slot.getUnitBinary().isEmpty())
        return std::nullopt;
    return UserSlotData(slot.getUnitBinary());
}
} // namespace solmira::application
