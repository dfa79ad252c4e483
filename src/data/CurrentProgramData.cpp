/*
 * Tracks the current program by source and indices and hands it to the live transmission.
 * Selecting and clearing go through publish(), which sends at once unless nothing is current and
 * then schedules the observers. Undo-history changes reach refresh(), which schedules an update
 * only while a library program is current. lastSent lets handleAsyncUpdate resend a library
 * program only when its record differs from what was last handed over.
 */
#include "data/CurrentProgramData.h"

#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/UndoHistoryChanges.h"

namespace solmira::data
{
CurrentProgramData::CurrentProgramData()
{
    const auto& selection = SelectedProgramStatus::getInstance()->getSelection();
    // With none or several programs selected, the source stays none.
    if (selection.size() == 1)
    {
        source = sourceLibrary;
        programIndex = selection.front();
    }
    UndoHistoryChanges::getInstance()->addChangeListener(this);
}

CurrentProgramData::~CurrentProgramData()
{
    cancelPendingUpdate();
    if (auto* changes = UndoHistoryChanges::getInstanceWithoutCreating())
        changes->removeChangeListener(this);
}

void CurrentProgramData::selectLibraryProgram(int index)
{
    if (source == sourceLibrary && programIndex == index)
        return;
    source = sourceLibrary;
    programIndex = index;
    // Resetting presetIndex stops getPresetIndex() from reporting the previous preset.
    presetIndex = -1;
    publish();
}

void CurrentProgramData::selectPresetProgram(int newPresetIndex, int newProgramIndex)
{
    if (source == sourcePreset && presetIndex == newPresetIndex && programIndex == newProgramIndex)
        return;
    source = sourcePreset;
    presetIndex = newPresetIndex;
    programIndex = newProgramIndex;
    publish();
    // The selection is emptied after publishing, so the program list stops showing a library
    // selection that is no longer current.
    SelectedProgramStatus::getInstance()->setSelection({});
}

void CurrentProgramData::clear()
{
    if (source == sourceNone)
        return;
    source = sourceNone;
    programIndex = -1;
    presetIndex = -1;
    publish();
}

void CurrentProgramData::refresh()
{
    if (source == sourceLibrary)
        triggerAsyncUpdate();
}

const ProgramData& CurrentProgramData::getProgram()
{
    auto* dataCenter = DataCenter::getInstance();
    if (source == sourceLibrary && programIndex < LibraryData::programCount)
        return dataCenter->program(programIndex);

    if (source == sourcePreset && presetIndex < dataCenter->getPresets().count() &&
        programIndex < PresetData::programCount)
        return dataCenter->presetProgram(presetIndex, programIndex);

    return initialProgram;
}

void CurrentProgramData::publish()
{
    // Forgets the last record, so a new selection is compared against nothing rather than against
    // the previous program's record.
    lastSent.reset();
    if (source != sourceNone)
        send();
    triggerAsyncUpdate();
}

void CurrentProgramData::send()
{
    if (transmission == nullptr)
        return;
    transmission->transmitCurrentProgram(getProgram());
    // Records what was handed over, so a later update caused by an edit of another program sends
    // nothing.
    lastSent = getProgram().getRecord();
}

void CurrentProgramData::handleAsyncUpdate()
{
    // A preset program is sent only when it is selected. For a library program, an undo-history
    // change that left its record unchanged sends nothing.
    if (sendsEdits && source == sourceLibrary && lastSent != getProgram().getRecord())
        send();
    // Observers are told on every update, whether or not anything was sent.
    callListeners([](CurrentProgramDataObserver& observer) { observer.currentProgramDataChanged(); });
}

void CurrentProgramData::changeListenerCallback(juce::ChangeBroadcaster*)
{
    refresh();
}
} // namespace solmira::data
