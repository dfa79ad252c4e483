#include "application/userunit/UserListController.h"

#include "application/ApplicationUndoManager.h"

namespace x40718_ui
{
UserListController::UserListController(const UserUnitFamily& unitFamily, x40718_data::UserData& userData)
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
    const x40718_data::UserData snapshot(data);
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragInsert");
    for (int i = 0; i < (int) order.size() && i < family.slotCount; ++i)
        if (const auto source = order[(std::size_t) i]; source != i)
            undoManager->perform(family.makeSetAction(i, family.slotOf(snapshot, source)));
}

void UserListController::dragCopy(const std::map<int, int>& targets)
{
    const x40718_data::UserData snapshot(data);
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("DragCopy");
    for (const auto& [target, source] : targets)
        undoManager->perform(family.makeSetAction(target, family.slotOf(snapshot, source)));
}
} // namespace x40718_ui
