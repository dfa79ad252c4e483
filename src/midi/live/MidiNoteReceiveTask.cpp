/*
 * shortMessageReceived packs each note message from the receive thread into a 16-bit event in
 * noteInputState's ring and triggers an async update. handleAsyncUpdate later drains the ring on
 * the message thread, sets the held flags and has each guide repaint.
 */
#include "midi/live/MidiNoteReceiveTask.h"

#include "midi/MidiDeviceManager.h"
#include "midi/RawMidiMessage.h"

namespace solmira::midi
{
namespace
{
constexpr std::uint8_t statusKindMask = 0xF0;
constexpr std::uint8_t noteOffStatus = 0x80;
constexpr std::uint8_t noteOnStatus = 0x90;
constexpr std::uint16_t noteOnEvent = 0x9000;
constexpr std::uint16_t noteOffEvent = 0x8000;
constexpr std::uint16_t eventKindMask = 0xFF00;
constexpr std::uint16_t noteNumberMask = 0x7F;
} // namespace

MidiNoteReceiveTask::MidiNoteReceiveTask()
    : port(MidiDeviceManager::getInstance()->getPort())
{
    port.addListener(this);
}

MidiNoteReceiveTask::~MidiNoteReceiveTask()
{
    // The listener goes first, so no message can trigger an update after the pending one is
    // cancelled.
    port.removeListener(this);
    cancelPendingUpdate();
}

void MidiNoteReceiveTask::shortMessageReceived(MidiPort&, const RawMidiMessage& message)
{
    const auto kind = message.getStatusByte() & statusKindMask;
    // Masking to seven bits keeps note within 0 to 127, the range of noteHeld.
    const auto note = (std::uint16_t)(message.getFirstDataByte() & noteNumberMask);
    std::uint16_t event = 0;
    // A note-on with velocity zero counts as a note-off: 0x93 0x40 0x00 becomes event 0x8040.
    if (kind == noteOnStatus)
        event = (message.getSecondDataByte() != 0 ? noteOnEvent : noteOffEvent) | note;
    else if (kind == noteOffStatus)
        event = noteOffEvent | note;
    else
        return;

    noteInputState.events.push(event);
    triggerAsyncUpdate();
}

void MidiNoteReceiveTask::handleAsyncUpdate()
{
    auto& state = noteInputState;
    std::uint16_t event = 0;
    while (state.events.pop(event))
    {
        const auto kind = event & eventKindMask;
        if (kind != noteOnEvent && kind != noteOffEvent)
            continue;

        const int note = event & noteNumberMask;
        const int pitchClass = note % NoteInputState::numPitchClasses;
        const bool held = kind == noteOnEvent;
        const int firstShown = state.displayedOctave * NoteInputState::numPitchClasses;
        // Under an octave tuning the pitch-class flags follow every note, but under a scale tuning
        // only notes of the shown octave: with displayedOctave 5, notes 60 to 71, so note 64 sets
        // class 4.
        if (state.selectedUserTuning < NoteInputState::firstScaleTuningEntry ||
            (note >= firstShown && note < firstShown + NoteInputState::numPitchClasses))
            state.pitchClassHeld[(size_t) pitchClass] = held;
        state.noteHeld[(size_t) note] = held;

        callListeners([&](KeyboardGuideDisplayComponentListener& guide) { guide.repaintKeys(pitchClass, note); });
    }
}
} // namespace solmira::midi
