#pragma once

#include "application/DataEditAction.h"

namespace solmira::application
{
/** Sets one live set entry (live set 0 to 3, entry 0 to 7) to a program number or the empty mark;
    undo puts the old value back. */
class SetLiveSetParameterAction : public DataEditAction
{
public:
    SetLiveSetParameterAction(int liveSet, int entry, int value);

    bool perform() override;
    bool undo() override;
    int getSizeInUnits() override { return 20; }

private:
    const int liveSet;
    const int entry;
    const int newValue;
    int oldValue = 0;
};
} // namespace solmira::application
