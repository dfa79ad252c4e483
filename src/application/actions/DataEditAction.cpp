/*
 * Tracks the unsaved-changes mark around an edit: perform records whether it was set, undo clears
 * it only when it was not.
 */
#include "application/actions/DataEditAction.h"

#include "application/DataEditStatus.h"

namespace x40718_action
{
void DataEditAction::markPerformed()
{
    auto* status = application::DataEditStatus::getInstance();
    wasModified = status->isModified();
    status->setModified();
}

void DataEditAction::markUndone()
{
    if (!wasModified)
        application::DataEditStatus::getInstance()->clearModified();
}
} // namespace x40718_action
