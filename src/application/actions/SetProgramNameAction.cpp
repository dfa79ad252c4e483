#include "application/actions/SetProgramNameAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
SetProgramNameAction::SetProgramNameAction(int programSlot, const juce::String& newName,
                                           const x40718_data::ProgramData& program)
    : slot(programSlot)
    , name(newName)
    , programBefore(program)
{
}

bool SetProgramNameAction::perform()
{
    auto& target = x40718_data::DataCenter::getInstance()->program(slot);
    markPerformed();
    target.setName(name);
    return true;
}

bool SetProgramNameAction::undo()
{
    x40718_data::DataCenter::getInstance()->program(slot) = programBefore;
    markUndone();
    return true;
}
} // namespace x40718_action
