/*
 * Supplies the rename step of a program field edit: change() writes the name kept at construction
 * into whichever program the base class passes it.
 */
#include "application/actions/SetProgramNameAction.h"

namespace solmira::application
{
SetProgramNameAction::SetProgramNameAction(int programSlot, const juce::String& newName,
                                           const data::ProgramData& program)
    : ProgramFieldEditAction(programSlot, program)
    , name(newName)
{
}

void SetProgramNameAction::change(data::ProgramData& program) const
{
    program.setName(name);
}
} // namespace solmira::application
