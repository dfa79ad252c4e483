/*
 * Supplies the tuning step of a program field edit: change() writes the tuning value kept at
 * construction into whichever program the base class passes it.
 */
#include "application/actions/SetProgramTuningAction.h"

namespace solmira::application
{
SetProgramTuningAction::SetProgramTuningAction(int programSlot, int value, const data::ProgramData& program)
    : ProgramFieldEditAction(programSlot, program)
    , tuningValue(value)
{
}

void SetProgramTuningAction::change(data::ProgramData& program) const
{
    program.setTuningValue(tuningValue);
}
} // namespace solmira::application
