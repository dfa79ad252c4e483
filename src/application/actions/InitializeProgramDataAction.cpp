/*
 * Snapshots a library program before initialising it in place, so undo can assign the full earlier
 * program back.
 */
#include "application/actions/InitializeProgramDataAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
InitializeProgramDataAction::InitializeProgramDataAction(int programSlot)
    : slot(programSlot)
{
}

bool InitializeProgramDataAction::perform()
{
    auto& target = data::DataCenter::getInstance()->program(slot);
    // The copy must be taken before initialize() changes the slot.
    oldProgram = target;
    markPerformed();
    target.initialize();
    return true;
}

bool InitializeProgramDataAction::undo()
{
    data::DataCenter::getInstance()->program(slot) = oldProgram;
    markUndone();
    return true;
}
} // namespace solmira::application
