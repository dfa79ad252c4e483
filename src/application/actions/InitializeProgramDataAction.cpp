#include "application/actions/InitializeProgramDataAction.h"

#include "data/DataCenter.h"

namespace x40718_action
{
InitializeProgramDataAction::InitializeProgramDataAction(int programSlot)
    : slot(programSlot)
{
}

bool InitializeProgramDataAction::perform()
{
    auto& target = x40718_data::DataCenter::getInstance()->program(slot);
    oldProgram = target;
    markPerformed();
    target.initialize();
    return true;
}

bool InitializeProgramDataAction::undo()
{
    x40718_data::DataCenter::getInstance()->program(slot) = oldProgram;
    markUndone();
    return true;
}
} // namespace x40718_action
