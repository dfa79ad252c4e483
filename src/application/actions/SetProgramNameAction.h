#pragma once

#include "application/DataEditAction.h"
#include "data/program/ProgramData.h"

namespace solmira::application
{
/** Renames a library program; undo restores the whole program as it was given at creation, so the
    caller creates the action right before performing it. */
class SetProgramNameAction : public DataEditAction
{
public:
    SetProgramNameAction(int slot, const juce::String& name, const data::ProgramData& programBefore);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 384; }

private:
    const int slot;
    const juce::String name;
    const data::ProgramData programBefore;
};
} // namespace solmira::application
