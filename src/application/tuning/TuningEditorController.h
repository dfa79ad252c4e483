#pragma once

#include "data/CurrentTuningKinds.h"
#include "data/DataChangeBroadcaster.h"

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::application
{
/** Told on the message thread when what the tuning editor shows may have changed. */
class TuningEditorListener
{
public:
    virtual ~TuningEditorListener() = default;
    virtual void tuningEditorChanged() = 0;
};

/** The edit logic of the MICROTUNING page, without a widget: which user tuning is selected, which
    octave of a scale tuning the twelve keys show, and the note edits, each one undo step.

    Slots 0 to 5 are the user octave tunings 1 to 6, slots 6 to 11 the user scale tunings 1 to 6.
    A key edit changes the working copy live (and sends it to the instrument) while it goes on and
    becomes one undoable edit of the slot when it ends. Message thread only; one per editor.
*/
class TuningEditorController : private data::CurrentTuneOctDataObserver,
                               private data::CurrentTuneScaleDataObserver,
                               private data::DataChangeObserver
{
public:
    static constexpr int numKeys = 12;
    static constexpr int numOctaves = 11;
    static constexpr int numNotes = 128;

    TuningEditorController();
    ~TuningEditorController() override;

    /** The one listener, or nullptr. */
    void setListener(TuningEditorListener* newListener) noexcept { listener = newListener; }

    /** Loads the slot into its working copy and shows it; a slot outside 0 to 11 changes nothing. */
    void selectSlot(int slot);
    int getSelectedSlot() const noexcept;
    bool isScale() const noexcept;

    /** The octave of a scale tuning that the keys show, 0 to 10. */
    int getShownOctave() const noexcept;
    /** Shows an octave of a scale tuning, clamped to 0 ... 10; nothing for octave tunings. */
    void showOctave(int octave);
    /** Moves the shown octave by delta; false (nothing done) for octave tunings. */
    bool moveOctave(int delta);

    /** The note a key (0 to 11, C first) edits: the key itself for octave tunings, the key of the
        shown octave for scale tunings; -1 beyond note 127. */
    int noteOfKey(int key) const noexcept;
    /** The shown note value and cent value of a key (0 when the key has no note). */
    int noteValueOfKey(int key) const noexcept;
    int centValueOfKey(int key) const noexcept;
    /** The range of the note boxes: -12 ... 23 for octave tunings, 0 ... 127 for scale tunings. */
    juce::Range<int> noteValueRange() const noexcept;
    /** The text of a note value as the note boxes write it, and the value of a typed text. */
    juce::String noteText(int noteValue) const;
    int noteValueOfText(const juce::String& text) const;

    /** A key's value changes (dragging, or typed text applied): the working copy changes and is
        sent live, not yet recorded. A key without a note is ignored. */
    void changeKey(int key, int noteValue, int centValue);
    /** The drag or text edit ended: a changed key becomes one undoable edit ("PasteTuneOct" or
        "PasteTuneScale") that stores the slot. True when an edit was recorded. */
    bool finishKeyEdit();

    /** "INITIALIZE": the selected tuning becomes equal temperament, as one undoable edit. */
    void initialize();
    /** A built-in template (0 to 22) becomes the selected tuning, as one undoable edit; false for
        another number. */
    static bool applyTemplate(int templateIndex);

    /** The page came into view: tuning changes may reach the instrument from now on, and the
        instrument gets the selected tuning. */
    void pageShown();

    /** The selected tuning's distance from equal temperament in cents: 12 values for an octave
        tuning, 128 for a scale tuning. */
    std::vector<double> deviationFromEqualTemperament() const;

private:
    void currentTuneOctDataChanged() override;
    void currentTuneScaleDataChanged() override;
    void dataChanged() override;

    /** Loads the selected slot again when the library holds something else than the working copy
        (an undo, a received or loaded tuning), unless a key edit is going on. */
    void reloadWhenChanged();
    void changed();

    TuningEditorListener* listener = nullptr;
    bool slotLoaded = false;
    bool edited = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(TuningEditorController)
};
} // namespace solmira::application
