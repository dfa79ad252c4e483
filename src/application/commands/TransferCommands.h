#pragma once

namespace solmira::application
{
/** The transfer commands of the Send/Recv. menu and the header buttons: each runs its procedure
    through the communication manager and applies what was received as one undoable edit; nothing
    changes when the transfer fails. Sends ask the write warning first. Each returns true when the
    transfer ran and succeeded. Stateless; message thread only.
*/
class TransferCommands
{
public:
    /** "Receive Library": the whole library, as one edit. */
    bool receiveLibrary();
    bool sendLibrary();
    /** "Receive Selected Programs": the selected programs, each into its own slot, as one edit. */
    bool receiveSelectedPrograms();
    bool sendSelectedPrograms();
    /** "Receive UserData": all user unit slots, as one edit. */
    bool receiveUserData();
    /** Sends all user unit slots, then clears the undo history (the slots were rearranged to match). */
    bool sendUserData();

    /** The reception at start-up: the instrument's library, then its user data, become where the
        user's work starts rather than an edit. No undo step, and the library is not marked changed,
        since the instrument holds it. True when both arrived. */
    bool receiveStartingPoint();
    /** Looks for the instrument afresh (after plugging it in, say); the header's lamps show the outcome. */
    void searchForInstrument();
};
} // namespace solmira::application
