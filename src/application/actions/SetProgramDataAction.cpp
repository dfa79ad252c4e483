#include "application/actions/SetProgramDataAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
SetProgramDataAction::SetProgramDataAction(int programSlot, const x40718_data::ProgramData& program)
    : slot(programSlot)
    , newProgram(program)
{
}

bool SetProgramDataAction::perform()
{
    auto& target = x40718_data::DataCenter::getInstance()->program(slot);
    oldProgram = target;
    markPerformed();
    target = newProgram;
    return true;
}

bool SetProgramDataAction::undo()
{
    x40718_data::DataCenter::getInstance()->program(slot) = oldProgram;
    markUndone();
    return true;
}
} // namespace x40718_action
