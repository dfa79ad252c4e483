#include "application/actions/SetProgramNameAction.h"

#include "data/DataCenter.h"

namespace solmira::application
{
SetProgramNameAction::SetProgramNameAction(int programSlot, const juce::String& newName,
                                           const data::ProgramData& program)
    : slot(programSlot)
    , name(newName)
    , programBefore(program)
{
}

bool SetProgramNameAction::perform()
{
    auto& target = data::DataCenter::getInstance()->program(slot);
    markPerformed();
    target.setName(name);
    return true;
}

bool SetProgramNameAction::undo()
{
    data::DataCenter::getInstance()->program(slot) = programBefore;
    markUndone();
    return true;
}
} // namespace solmira::application
