/*
 * Drives the tuning editor from two working copies, octave and scale. selectSlot loads a library
 * slot into the copy of its kind, and changeKey edits that copy and transmits it. finishKeyEdit,
 * initialize and applyTemplate record the result through the undo manager. TuningEditState holds
 * the selected slot and scale flag, while noteInputState carries the slot, the shown octave and
 * the held keys for live note input. Outside changes pass through reloadWhenChanged, which reloads
 * the slot when the library differs and otherwise only tells the listener.
 */
#include "application/tuning/TuningEditorController.h"

#include "application/ApplicationUndoManager.h"
#include "application/actions/SetTuningEditAction.h"
#include "data/DataCenter.h"
#include "data/TuningEditState.h"
#include "data/tuning/TuningNoteText.h"
#include "data/tuning/TuningTemplates.h"
#include "midi/live/NoteInputState.h"

namespace solmira::application
{
namespace
{
using data::CurrentTuneOctData;
using data::CurrentTuneScaleData;
using data::TuningEditState;
using data::TuningTemplates;
using midi::noteInputState;

/** Calls edit with the working copy of the selected kind. */
template <class Edit> decltype(auto) withWorkingCopy(bool scale, Edit&& edit)
{
    // edit is instantiated for both working-copy types, so it must compile for each, and with
    // decltype(auto) both returns must yield the same type.
    if (scale)
        return edit(*CurrentTuneScaleData::getInstance());
    return edit(*CurrentTuneOctData::getInstance());
}

/** True when the library's tuning of the slot is not what the working copy holds (bytes compared
    as loading masks them). */
template <class Current> bool slotDiffers(const Current& current, int slot)
{
    auto* center = data::DataCenter::getInstance();
    // The lambda returns by value, so stored is a copy of the library record and the masking below
    // leaves the library itself untouched.
    auto stored = [&]
    {
        if constexpr (std::is_same_v<Current, CurrentTuneScaleData>)
            return center->tuneScale(TuningEditState::tuningOf(slot)).getRecord();
        else
            return center->tuneOct(TuningEditState::tuningOf(slot)).getRecord();
    }();
    // Each byte keeps only its low seven bits before the records are compared; for example 0x85
    // becomes 0x05.
    for (auto& byte : stored)
        byte &= 0x7f;
    return stored != current.getRecord();
}

/** Records the working copy as one undoable edit that stores it into user tuning `tuning`. */
template <class Current> void recordEdit(const Current&, int tuning)
{
    // The unnamed working-copy argument only picks the action type; the action itself receives
    // just the tuning number.
    auto* undoManager = ApplicationUndoManager::getInstance();
    if constexpr (std::is_same_v<Current, CurrentTuneScaleData>)
        undoManager->performAsOneEdit("PasteTuneScale", new SetTuneScaleEditAction(tuning));
    else
        undoManager->performAsOneEdit("PasteTuneOct", new SetTuneOctEditAction(tuning));
}

/** Stores a working copy that was replaced whole (a template, equal temperament) into its tuning as
    one undoable edit, then publishes it. */
template <class Current> void storeReplacedWorkingCopy(Current& current)
{
    // Stores under the tuning the working copy itself holds (getCurrentTuning), whereas
    // finishKeyEdit uses the tuning selected in TuningEditState.
    recordEdit(current, current.getCurrentTuning());
    current.publish();
}
} // namespace

TuningEditorController::TuningEditorController()
{
    CurrentTuneOctData::getInstance()->addListener(this);
    CurrentTuneScaleData::getInstance()->addListener(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
}

TuningEditorController::~TuningEditorController()
{
    // Lookups without creating keep a controller destroyed after the singletons from bringing them
    // back into being.
    if (auto* broadcaster = data::DataChangeBroadcaster::getInstanceWithoutCreating())
        broadcaster->removeListener(this);
    if (auto* scale = CurrentTuneScaleData::getInstanceWithoutCreating())
        scale->removeListener(this);
    if (auto* octave = CurrentTuneOctData::getInstanceWithoutCreating())
        octave->removeListener(this);
}

int TuningEditorController::getSelectedSlot() const noexcept
{
    return TuningEditState::getInstance()->getSelectedSlot();
}

bool TuningEditorController::isScale() const noexcept
{
    return TuningEditState::getInstance()->isScaleSelected();
}

void TuningEditorController::selectSlot(int slot)
{
    if (!juce::isPositiveAndBelow(slot, TuningEditState::numSlots))
        return;
    TuningEditState::getInstance()->setSelectedSlot(slot);
    // Live note input is given the slot number, 0 to 11, not the tuning number within its kind.
    noteInputState.selectedUserTuning = slot;
    const auto scale = TuningEditState::isScaleSlot(slot);
    withWorkingCopy(scale, [slot](auto& current) { current.loadSlot(TuningEditState::tuningOf(slot)); });
    if (scale)
        noteInputState.pitchClassHeld.fill(false);
    // slotLoaded lets reloadWhenChanged act from now on; clearing edited drops any pending key
    // edit without recording it.
    slotLoaded = true;
    edited = false;
    changed();
}

int TuningEditorController::getShownOctave() const noexcept
{
    return noteInputState.displayedOctave;
}

void TuningEditorController::showOctave(int octave)
{
    if (!isScale())
        return;
    // For example, octave 12 shows 10 and -1 shows 0; held pitch classes are released because the
    // keys now stand for other notes.
    noteInputState.displayedOctave = juce::jlimit(0, numOctaves - 1, octave);
    noteInputState.pitchClassHeld.fill(false);
    changed();
}

bool TuningEditorController::moveOctave(int delta)
{
    if (!isScale())
        return false;
    // Returns true even when the clamp leaves the octave unchanged, as when moving up from 10.
    showOctave(getShownOctave() + delta);
    return true;
}

int TuningEditorController::noteOfKey(int key) const noexcept
{
    if (!juce::isPositiveAndBelow(key, numKeys))
        return -1;
    if (!isScale())
        return key;
    // For example, octave 10 and key 7 give note 127, while key 8 gives 128 and so no note.
    const auto note = getShownOctave() * numKeys + key;
    return note < numNotes ? note : -1;
}

int TuningEditorController::noteValueOfKey(int key) const noexcept
{
    const auto note = noteOfKey(key);
    if (note < 0)
        return 0;
    return withWorkingCopy(isScale(), [note](const auto& current) { return current.noteOf(note); });
}

int TuningEditorController::centValueOfKey(int key) const noexcept
{
    const auto note = noteOfKey(key);
    if (note < 0)
        return 0;
    return withWorkingCopy(isScale(), [note](const auto& current) { return current.centOf(note); });
}

juce::Range<int> TuningEditorController::noteValueRange() const noexcept
{
    return isScale() ? juce::Range<int>(0, numNotes - 1)
                     : juce::Range<int>(TuningTemplates::minOctaveOffset, TuningTemplates::maxOctaveOffset);
}

juce::String TuningEditorController::noteText(int noteValue) const
{
    return isScale() ? data::TuningNoteText::scaleNote(noteValue) : data::TuningNoteText::octaveNote(noteValue);
}

int TuningEditorController::noteValueOfText(const juce::String& text) const
{
    return isScale() ? data::TuningNoteText::parseScaleNote(text) : data::TuningNoteText::parseOctaveNote(text);
}

void TuningEditorController::changeKey(int key, int noteValue, int centValue)
{
    const auto note = noteOfKey(key);
    if (note < 0)
        return;
    const auto range = noteValueRange();
    withWorkingCopy(isScale(),
                    [&](auto& current)
                    {
                        // The cent value decides the sign flag that the note value is stored against.
                        current.setCent(note, centValue);
                        // Note values outside the box range are clamped; for example, 200 in a
                        // scale tuning becomes 127.
                        current.setNote(note, juce::jlimit(range.getStart(), range.getEnd(), noteValue));
                        current.transmitWorkingCopy();
                    });
    // Marks a pending edit, which finishKeyEdit later records and which keeps reloadWhenChanged
    // from reloading the slot in the middle of a drag.
    edited = true;
    changed();
}

bool TuningEditorController::finishKeyEdit()
{
    if (!edited)
        return false;
    edited = false;
    const auto tuning = TuningEditState::getInstance()->getSelectedTuning();
    // One edit is recorded for the whole drag or typed entry, however many changeKey calls came
    // before it.
    withWorkingCopy(isScale(), [tuning](const auto& current) { recordEdit(current, tuning); });
    return true;
}

void TuningEditorController::initialize()
{
    // A pending key edit is dropped unrecorded, and the initialized copy is recorded instead.
    edited = false;
    withWorkingCopy(isScale(),
                    [](auto& current)
                    {
                        current.initialize();
                        storeReplacedWorkingCopy(current);
                    });
}

bool TuningEditorController::applyTemplate(int templateIndex)
{
    if (!juce::isPositiveAndBelow(templateIndex, data::TuningTemplates::count))
        return false;
    // applyTemplate is static, so it reads the scale flag from TuningEditState directly rather
    // than through isScale().
    withWorkingCopy(TuningEditState::getInstance()->isScaleSelected(),
                    [templateIndex](auto& current)
                    {
                        TuningTemplates::applyTo(templateIndex, current);
                        storeReplacedWorkingCopy(current);
                    });
    // The broadcast reaches dataChanged, which reloads or refreshes each listening controller.
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

void TuningEditorController::pageShown()
{
    TuningEditState::getInstance()->releaseTransmission();
    const auto tuning = TuningEditState::getInstance()->getSelectedTuning();
    withWorkingCopy(isScale(), [tuning](auto& current) { current.storeToSlot(tuning); });
    // All held notes are released when the page appears.
    noteInputState.noteHeld.fill(false);
    changed();
}

std::vector<double> TuningEditorController::deviationFromEqualTemperament() const
{
    return withWorkingCopy(isScale(),
                           [](const auto& current)
                           {
                               std::vector<double> cents;
                               // The bound is the working copy's own note count, not the
                               // controller's numNotes. For example, note 60 with semitoneOf 61
                               // and fraction 8192 gives 100 + 50 = 150 cents.
                               for (int note = 0; note < std::decay_t<decltype(current)>::numNotes; ++note)
                                   cents.push_back((current.semitoneOf(note) - note) * 100.0 +
                                                   current.fractionOf(note) * 100.0 / 16384.0);
                               return cents;
                           });
}

void TuningEditorController::currentTuneOctDataChanged()
{
    // A working copy's change counts only while its kind is the one shown; dataChanged always
    // passes through.
    if (!isScale())
        reloadWhenChanged();
}

void TuningEditorController::currentTuneScaleDataChanged()
{
    if (isScale())
        reloadWhenChanged();
}

void TuningEditorController::dataChanged()
{
    reloadWhenChanged();
}

void TuningEditorController::reloadWhenChanged()
{
    // Only a loaded slot without a pending key edit is compared and possibly reloaded.
    if (slotLoaded && !edited)
    {
        const auto slot = getSelectedSlot();
        const auto differs = isScale() ? slotDiffers(*CurrentTuneScaleData::getInstance(), slot)
                                       : slotDiffers(*CurrentTuneOctData::getInstance(), slot);
        if (differs)
        {
            // selectSlot calls changed itself, so returning here avoids a second notification.
            selectSlot(slot);
            return;
        }
    }
    changed();
}

void TuningEditorController::changed()
{
    // Without a listener the change goes unreported.
    if (listener != nullptr)
        listener->tuningEditorChanged();
}
} // namespace solmira::application
