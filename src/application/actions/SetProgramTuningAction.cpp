#include "application/actions/SetProgramTuningAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
SetProgramTuningAction::SetProgramTuningAction(int programSlot, int value, const x40718_data::ProgramData& program)
    : slot(programSlot)
    , tuningValue(value)
    , programBefore(program)
{
}

bool SetProgramTuningAction::perform()
{
    auto& target = x40718_data::DataCenter::getInstance()->program(slot);
    markPerformed();
    target.setTuningValue(tuningValue);
    return true;
}

bool SetProgramTuningAction::undo()
{
    x40718_data::DataCenter::getInstance()->program(slot) = programBefore;
    markUndone();
    return true;
}
} // namespace x40718_action
