#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace solmira::data
{
/** The tuning editor's process-wide state that the core reads: which user tuning is being edited and
    whether tuning changes may go to the instrument yet. Message thread only.
*/
class TuningEditState : public base::Singleton<TuningEditState>, public juce::DeletedAtShutdown
{
public:
    /** 0 to 5 select user octave tunings 1 to 6; 6 to 11 user scale tunings 1 to 6. */
    static constexpr int firstScaleSlot = 6;
    static constexpr int numSlots = 12;

    static bool isScaleSlot(int slot) noexcept { return slot >= firstScaleSlot; }
    /** The slot's user tuning number within its kind, 0 to 5. */
    static int tuningOf(int slot) noexcept { return slot % firstScaleSlot; }

    int getSelectedSlot() const noexcept { return selectedSlot; }
    /** A slot outside 0 to 11 changes nothing. */
    void setSelectedSlot(int slot) noexcept
    {
        if (slot >= 0 && slot < numSlots)
            selectedSlot = slot;
    }
    bool isScaleSelected() const noexcept { return isScaleSlot(selectedSlot); }
    int getSelectedTuning() const noexcept { return tuningOf(selectedSlot); }

    /** Set until the tuning editor is first used, so that a start-up never overwrites the instrument's
        tunings; once released it stays released. */
    bool isTransmissionHeld() const noexcept { return transmissionHeld; }
    void releaseTransmission() noexcept { transmissionHeld = false; }

private:
    int selectedSlot = firstScaleSlot;
    bool transmissionHeld = true;
};
} // namespace solmira::data
