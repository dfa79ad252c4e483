#pragma once

#include "midi/live/NoteEventRing.h"

#include <array>

namespace solmira::midi
{
/** What the keyboard guides of the tuning editor show of the notes the instrument plays. One
    instance for the process (noteInputState). The ring is filled on the thread that parses the port's input; every
    other member belongs to the message thread. */
struct NoteInputState
{
    static constexpr int numNotes = 128;
    static constexpr int numPitchClasses = 12;
    /** Entries 0 to 5 of the user tuning list are octave tunings, 6 to 11 scale tunings. */
    static constexpr int firstScaleTuningEntry = 6;

    NoteEventRing events;
    std::array<bool, numNotes> noteHeld{};
    std::array<bool, numPitchClasses> pitchClassHeld{};
    /** The selected entry of the user tuning list. */
    int selectedUserTuning = firstScaleTuningEntry;
    /** The octave the keyboard guide shows: notes displayedOctave * 12 to displayedOctave * 12 + 11. */
    int displayedOctave = 5;
};

extern NoteInputState noteInputState;
} // namespace solmira::midi
