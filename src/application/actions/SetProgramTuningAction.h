#pragma once

#include "application/actions/ProgramFieldEditAction.h"

namespace solmira::application
{
/** Sets the tuning byte (0 to 255) of a library program; undo restores the whole program given at
    creation. */
class SetProgramTuningAction : public ProgramFieldEditAction
{
public:
    SetProgramTuningAction(int slot, int tuningValue, const data::ProgramData& programBefore);

    int getSizeInUnits() override { return 366; }

private:
    void change(data::ProgramData& program) const override;

    const int tuningValue;
};
} // namespace solmira::application
