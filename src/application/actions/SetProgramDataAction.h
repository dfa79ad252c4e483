#pragma once

#include "application/DataEditAction.h"
#include "data/program/ProgramData.h"

namespace solmira::application
{
/** Puts a whole program (record and texts) into a library slot; undo puts the old one back. A bad
    slot works on the spare program. */
class SetProgramDataAction : public DataEditAction
{
public:
    SetProgramDataAction(int slot, const data::ProgramData& program);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 724; }

private:
    const int slot;
    const data::ProgramData newProgram;
    data::ProgramData oldProgram;
};
} // namespace solmira::application
