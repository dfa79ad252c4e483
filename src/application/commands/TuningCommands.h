#pragma once

namespace solmira::application
{
/** The commands on the user tuning selected in the tuning editor (slots 0 to 5 the octave tunings,
    6 to 11 the scale tunings) and on a program's tuning. Receiving applies what arrived as one
    undoable edit and changes nothing when the transfer fails; sends ask the write warning first.
    Each returns true when it ran and succeeded. Stateless; message thread only.
*/
class TuningCommands
{
public:
    /** "Receive Tune Oct" or "Receive Tune Scale": the selected slot from the instrument. */
    bool receiveTuning();
    /** Writes the selected slot into the instrument's memory. */
    bool sendTuning();
    /** Hands the selected tuning to the instrument's current tuning through the live transmission;
        true when it was handed over. */
    bool transmitCurrentTuning();

    /** The first selected program's tuning as a tuning list index (0 to 34); -1 without a
        selection. */
    static int firstSelectedProgramTuning();
    /** Stores the tuning list index (0 to 34) into the first selected program as the undoable
        "PasteProgramData"; false without a selection. */
    bool setFirstSelectedProgramTuning(int tuningIndex);
};
} // namespace solmira::application
