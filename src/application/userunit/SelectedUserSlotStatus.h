#pragma once

#include "base/AsyncBroadcaster.h"
#include "base/Singleton.h"
#include "data/user/UserUnitKind.h"

#include <vector>

namespace solmira::application
{
class SelectedUserSlotStatusObserver
{
public:
    /** Called on the message thread after a user unit list's selection was set. */
    virtual void selectedUserSlotStatusChanged() = 0;
    virtual ~SelectedUserSlotStatusObserver() = default;
};

/** The slots selected in one user unit list: slot numbers, ascending, without duplicates; initially
    none. Clear (Ctrl+K) on the list's tab acts on them. Message thread only.
*/
class UserSlotSelection : public base::AsyncBroadcaster<SelectedUserSlotStatusObserver,
                                                        &SelectedUserSlotStatusObserver::selectedUserSlotStatusChanged>
{
public:
    /** Stores the numbers sorted and without duplicates, then notifies the observers. */
    void setSelection(std::vector<int> slots);
    const std::vector<int>& getSelection() const noexcept { return selection; }

private:
    std::vector<int> selection;
};

/** The selection of the list of one unit kind (data::UserUnitKind), one singleton per kind. */
template <int unitKind>
class SelectedUserSlotStatus : public base::Singleton<SelectedUserSlotStatus<unitKind>>,
                               public UserSlotSelection,
                               public juce::DeletedAtShutdown
{
public:
    SelectedUserSlotStatus() = default;
    ~SelectedUserSlotStatus() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(SelectedUserSlotStatus)
};

using SelectedUserOscStatus = SelectedUserSlotStatus<data::UserUnitKind::oscillator>;
using SelectedUserModFXStatus = SelectedUserSlotStatus<data::UserUnitKind::modulationEffect>;
using SelectedUserDelFXStatus = SelectedUserSlotStatus<data::UserUnitKind::delayEffect>;
using SelectedUserRevFXStatus = SelectedUserSlotStatus<data::UserUnitKind::reverbEffect>;
using SelectedUserOscStatusObserver = SelectedUserSlotStatusObserver;
using SelectedUserModFXStatusObserver = SelectedUserSlotStatusObserver;
using SelectedUserDelFXStatusObserver = SelectedUserSlotStatusObserver;
using SelectedUserRevFXStatusObserver = SelectedUserSlotStatusObserver;
} // namespace solmira::application
