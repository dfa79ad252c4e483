#pragma once

#include "application/DataEditAction.h"
#include "data/program/ProgramData.h"

namespace solmira::application
{
/** Sets the tuning byte (0 to 255) of a library program; undo restores the whole program as it was
    given at creation. */
class SetProgramTuningAction : public DataEditAction
{
public:
    SetProgramTuningAction(int slot, int tuningValue, const data::ProgramData& programBefore);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 366; }

private:
    const int slot;
    const int tuningValue;
    const data::ProgramData programBefore;
};
} // namespace solmira::application
