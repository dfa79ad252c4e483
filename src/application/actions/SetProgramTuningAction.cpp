#include "application/actions/SetProgramTuningAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
SetProgramTuningAction::SetProgramTuningAction(int programSlot, int value, const data::ProgramData& program)
    : slot(programSlot)
    , tuningValue(value)
    , programBefore(program)
{
}

bool SetProgramTuningAction::perform()
{
    auto& target = data::DataCenter::getInstance()->program(slot);
    markPerformed();
    target.setTuningValue(tuningValue);
    return true;
}

bool SetProgramTuningAction::undo()
{
    data::DataCenter::getInstance()->program(slot) = programBefore;
    markUndone();
    return true;
}
} // namespace solmira::application
