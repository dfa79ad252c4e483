#pragma once

#include "application/DataEditAction.h"
#include "data/program/ProgramData.h"

namespace solmira::application
{
/** Gives a library program the initial record, keeping its texts; undo puts the old program back. */
class InitializeProgramDataAction : public DataEditAction
{
public:
    explicit InitializeProgramDataAction(int slot);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 364; }

private:
    const int slot;
    data::ProgramData oldProgram;
};
} // namespace solmira::application
