#pragma once

#include "base/ListenerHolder.h"
#include "base/Singleton.h"
#include "data/CurrentDataTransmission.h"
#include "data/TuningEditState.h"
#include "data/UndoHistoryChanges.h"

#include <juce_events/juce_events.h>

#include <cstdio>

namespace solmira::data
{
/** What differs between the kinds of tuning working copy, specialised beside each kind's alias: the
    Observer class and its notification, the diagnostic lines (loadErrorFormat, storeErrorFormat), the
    kind's user tuning in the data center (slotOf) and its live transmission (transmit). */
template <class Tuning> struct CurrentTuningKind;

/** The working copy of one kind of user tuning, as the tuning editor shows and edits it.

    The working copy changes through loadSlot(), the setters of the tuning (templates, initialisation,
    note edits) and undo/redo, and reaches the data center only through storeToSlot(), which the tuning
    editor's undoable edits call. It listens to the undo history (UndoHistoryChanges), so that every
    edit refreshes the observers. Message thread only.
*/
template <class Tuning>
class CurrentTuningData : public base::Singleton<CurrentTuningData<Tuning>>,
                          public base::ListenerHolder<typename CurrentTuningKind<Tuning>::Observer>,
                          public juce::AsyncUpdater,
                          public juce::ChangeListener,
                          public Tuning,
                          public juce::DeletedAtShutdown
{
    using Kind = CurrentTuningKind<Tuning>;
    using Observer = typename Kind::Observer;

public:
    static constexpr int numTunings = 6;

    /** Copies user tuning n into the working copy (each byte masked to 7 bits) and publishes. A number
        of 6 or a negative one means tuning 0; 7 or more prints the kind's line and changes nothing. */
    void loadSlot(int n)
    {
        if (n > numTunings)
        {
            printDiagnostic(Kind::loadErrorFormat, n);
            return;
        }
        currentTuning = tuningFor(n);
        auto record = Kind::slotOf(currentTuning).getRecord();
        for (auto& byte : record)
            byte &= 0x7f;
        Tuning::setRecord(record.data(), record.size());
        publish();
    }

    /** Writes the working copy's record into user tuning n and hands it to the live transmission
        unless that is held. Numbers as for loadSlot(). */
    void storeToSlot(int n)
    {
        if (n > numTunings)
        {
            printDiagnostic(Kind::storeErrorFormat, n);
            return;
        }
        currentTuning = tuningFor(n);
        auto& slot = Kind::slotOf(currentTuning);
        slot = *this;
        transmitUnlessHeld(slot);
    }

    /** Hands the current tuning of the data center to the live transmission unless that is held, then
        tells the observers. */
    void publish()
    {
        transmitUnlessHeld(Kind::slotOf(currentTuning));
        this->triggerAsyncUpdate();
    }

    /** Hands the working copy itself to the live transmission unless that is held, so that a note
        being dragged is heard before the edit is stored. */
    void transmitWorkingCopy() { transmitUnlessHeld(*this); }

    /** The user tuning that loadSlot(n) and storeToSlot(n) work on: n for 0 to 5, 0 for 6 and negative
        numbers; numbers of 7 or more are returned unchanged (those calls refuse them). */
    static int tuningFor(int n) noexcept { return juce::isPositiveAndBelow(n, numTunings) || n > numTunings ? n : 0; }

    /** The user tuning (0 to 5) last loaded or stored. */
    int getCurrentTuning() const noexcept { return currentTuning; }

    /** Registers where changes are sent live; nullptr removes it. The target must stay alive while
        registered. */
    void setTransmission(CurrentDataTransmission* target) noexcept { transmission = target; }

    void handleAsyncUpdate() override
    {
        this->callListeners([](Observer& observer) { (observer.*Kind::notification)(); });
    }

    void changeListenerCallback(juce::ChangeBroadcaster*) override { this->triggerAsyncUpdate(); }

    /** Registers with the undo history's changes. */
    CurrentTuningData() { UndoHistoryChanges::getInstance()->addChangeListener(this); }

    ~CurrentTuningData() override
    {
        this->cancelPendingUpdate();
        if (auto* changes = UndoHistoryChanges::getInstanceWithoutCreating())
            changes->removeChangeListener(this);
    }

private:
    static void printDiagnostic(const char* format, int value)
    {
        std::printf(format, value);
        std::fflush(stdout);
    }

    void transmitUnlessHeld(const Tuning& tuning)
    {
        if (!TuningEditState::getInstance()->isTransmissionHeld() && transmission != nullptr)
            Kind::transmit(*transmission, tuning);
    }

    int currentTuning = 0;
    CurrentDataTransmission* transmission = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(CurrentTuningData)
};
} // namespace solmira::data
