#pragma once

#include "application/DataEditAction.h"
#include "data/program/ProgramData.h"

namespace solmira::application
{
/** Changes one field of a library program; undo restores the whole program as it was given at
    creation, so the caller creates the action right before performing it. Message thread only. */
class ProgramFieldEditAction : public DataEditAction
{
public:
    bool perform() override;
    bool undo() override;

protected:
    ProgramFieldEditAction(int slot, const data::ProgramData& programBefore);

    /** Puts the new field value into the program of the slot. */
    virtual void change(data::ProgramData& program) const = 0;

private:
    const int slot;
    const data::ProgramData programBefore;
};
} // namespace solmira::application
