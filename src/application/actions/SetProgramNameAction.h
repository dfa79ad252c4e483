#pragma once

#include "application/actions/ProgramFieldEditAction.h"

namespace solmira::application
{
/** Renames a library program; undo restores the whole program given at creation. */
class SetProgramNameAction : public ProgramFieldEditAction
{
public:
    SetProgramNameAction(int slot, const juce::String& name, const data::ProgramData& programBefore);

    int getSizeInUnits() override { return 384; }

private:
    void change(data::ProgramData& program) const override;

    const juce::String name;
};
} // namespace solmira::application
