#pragma once

#include "application/userunit/SelectedUserSlotStatus.h"
#include "data/user/UserData.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <utility>

namespace solmira::application
{
/** What sets one of the four user unit lists apart from the others: the kind of unit it holds, its
    tab, its slot count, its selection, its undo transactions and the actions that write its slots.
    The lists, their controllers, Clear and the unit file loads are all written once against this
    description. Constant data; the functions run on the message thread.
*/
struct UserUnitFamily
{
    /** The kind of unit (data::UserUnitKind), which is also the module code that a unit file
        dropped on the list must have. */
    int unitKind;
    /** The main window tab showing the list, 1 to 4. */
    int tab;
    int slotCount;
    /** The name of the list's table. */
    const char* tableName;
    /** The undo transactions of Clear (Ctrl+K) on the list and of a unit file loaded into a slot. */
    const char* clearTransaction;
    const char* loadTransaction;

    /** The list's selection status (created on first use). */
    UserSlotSelection& (*selection)();
    /** Slot index of the kind in data; outside 0 to slotCount - 1 the kind's diagnostic line is
        printed and the empty spare slot is returned. */
    const data::UserSlotData& (*slotOf)(const data::UserData& data, int index);
    /** New undoable actions for the application undo manager, which takes them over: one puts
        content into the data center's slot, the other empties it. A slot out of range makes an
        action that refuses to perform. */
    juce::UndoableAction* (*makeSetAction)(int slot, const data::UserSlotData& content);
    juce::UndoableAction* (*makeClearAction)(int slot);

    /** The four families in tab order: oscillators, modulation, delay and reverb effects. */
    static const std::array<UserUnitFamily, 4>& all();
    /** The family on main window tab tab, or nullptr for the other tabs. */
    static const UserUnitFamily* ofTab(int tab);
    /** The family of a unit kind (module code), or nullptr for a kind without a list. */
    static const UserUnitFamily* ofUnitKind(int unitKind);
    /** The family of a unit kind that has a list. */
    static const UserUnitFamily& of(int unitKind);
};

/** Base, made for the list of one unit kind: the constructor passes the family and then its own
    arguments to Base's. Gives each family's list, controller and page a name of its own. */
template <class Base, int unitKind> class OfUnitKind : public Base
{
public:
    template <class... Arguments>
    explicit OfUnitKind(Arguments&&... arguments)
        : Base(UserUnitFamily::of(unitKind), std::forward<Arguments>(arguments)...)
    {
    }
};
} // namespace solmira::application
