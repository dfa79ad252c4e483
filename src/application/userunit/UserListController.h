#pragma once

#include "application/userunit/UserListControllerInterface.h"
#include "application/userunit/UserUnitFamily.h"

#include <optional>

namespace solmira::application
{
/** Turns a user unit list's selection and drags into undoable edits of the family's slots.

    Each drag is one transaction of the application undo manager ("DragInsert", "DragCopy"), so one
    Undo reverts it whole; the sources are read from a copy of the user data taken before the first
    write, so overlapping sources and targets read the old slots. A reorder keeps each unit's
    instrument slot, so that Send User Data moves the units there; a copy is a new unit (copyOf). A
    source slot out of range prints the family's diagnostic line and reads as an empty slot. Message
    thread only.
*/
class UserListController : public UserListControllerInterface
{
public:
    /** data is the data center's user data, which the actions write; it must outlive the controller. */
    UserListController(const UserUnitFamily& family, data::UserData& data);

    void setSelection(const std::vector<int>& rows) override;
    void dragInsert(const std::vector<int>& order) override;
    void dragCopy(const std::map<int, int>& targets) override;
    std::vector<int> drop(DropMode mode, const std::vector<int>& rows, int rowCount, int insertionGap,
                          int hoveredRow) override;

    /** What a drag copy puts into its target for the content of a source slot: an empty slot, or
        the source's unit as a loaded unit that Send User Data writes; nothing for a unit that exists
        only on the instrument (no binary), which the copy leaves out. */
    static std::optional<data::UserSlotData> copyOf(const data::UserSlotData& slot);

private:
    const UserUnitFamily& family;
    data::UserData& data;
};

using UserOscListController = OfUnitKind<UserListController, data::UserUnitKind::oscillator>;
using UserModFXListController = OfUnitKind<UserListController, data::UserUnitKind::modulationEffect>;
using UserDelFXListController = OfUnitKind<UserListController, data::UserUnitKind::delayEffect>;
using UserRevFXListController = OfUnitKind<UserListController, data::UserUnitKind::reverbEffect>;
} // namespace solmira::application
