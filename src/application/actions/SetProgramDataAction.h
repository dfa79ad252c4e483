#pragma once

#include "application/DataEditAction.h"
#include "data/program/ProgramData.h"

namespace x40718_action
{
/** Puts a whole program (record and texts) into a library slot; undo puts the old one back. A bad
    slot works on the spare program. */
class SetProgramDataAction : public DataEditAction
{
public:
    SetProgramDataAction(int slot, const x40718_data::ProgramData& program);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 724; }

private:
    const int slot;
    const x40718_data::ProgramData newProgram;
    x40718_data::ProgramData oldProgram;
};
} // namespace x40718_action
