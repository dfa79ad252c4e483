/*
 * Applies a subclass's single-field change to a library program; undo writes back the copy taken
 * at construction, not at perform.
 */
#include "application/actions/ProgramFieldEditAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
ProgramFieldEditAction::ProgramFieldEditAction(int programSlot, const data::ProgramData& program)
    : slot(programSlot)
    , programBefore(program)
{
}

bool ProgramFieldEditAction::perform()
{
    auto& target = data::DataCenter::getInstance()->program(slot);
    // Nothing is captured here, so a change made between construction and perform is lost on undo.
    markPerformed();
    change(target);
    return true;
}

bool ProgramFieldEditAction::undo()
{
    data::DataCenter::getInstance()->program(slot) = programBefore;
    markUndone();
    return true;
}
} // namespace solmira::application
