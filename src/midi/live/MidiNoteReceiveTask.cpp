#include "midi/live/MidiNoteReceiveTask.h"

#include "midi/CQTVMidiMessage.h"
#include "midi/MidiDeviceManager.h"

namespace x40718_midi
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
    : port(midi::MidiDeviceManager::getInstance()->getPort())
{
    port.AddListener(this);
}

MidiNoteReceiveTask::~MidiNoteReceiveTask()
{
    port.RemoveListener(this);
    cancelPendingUpdate();
}

void MidiNoteReceiveTask::OnShortMessage(CQTVMidi&, const CQTVMidiMessage& message)
{
    const auto kind = message.GetStatus() & statusKindMask;
    const auto note = (std::uint16_t)(message.GetData1() & noteNumberMask);
    std::uint16_t event = 0;
    if (kind == noteOnStatus)
        event = (message.GetData2() != 0 ? noteOnEvent : noteOffEvent) | note;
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
        if (state.selectedUserTuning < NoteInputState::firstScaleTuningEntry ||
            (note >= firstShown && note < firstShown + NoteInputState::numPitchClasses))
            state.pitchClassHeld[(size_t) pitchClass] = held;
        state.noteHeld[(size_t) note] = held;

        callListeners([&](KbdGuidDisplayComponentListener& guide) { guide.repaintKeys(pitchClass, note); });
    }
}
} // namespace x40718_midi
