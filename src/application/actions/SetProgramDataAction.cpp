/*
 * Replaces a library program with a copy given at construction; perform snapshots the slot's
 * current program so undo can assign it back.
 */
#include "application/actions/SetProgramDataAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
SetProgramDataAction::SetProgramDataAction(int programSlot, const data::ProgramData& program)
    : slot(programSlot)
    , newProgram(program)
{
}

bool SetProgramDataAction::perform()
{
    auto& target = data::DataCenter::getInstance()->program(slot);
    // Copied before the assignment overwrites the slot.
    oldProgram = target;
    markPerformed();
    target = newProgram;
    return true;
}

bool SetProgramDataAction::undo()
{
    data::DataCenter::getInstance()->program(slot) = oldProgram;
    markUndone();
    return true;
}
} // namespace solmira::application
