#include "data/tuning/TuningNoteText.h"

namespace x40718_data
{
namespace
{
constexpr int notesPerOctave = 12;
constexpr const char* noteNames[notesPerOctave] = {"C ", "C#", "D ", "D#", "E ", "F ",
                                                   "F#", "G ", "G#", "A ", "A#", "B "};
constexpr int highestScaleNote = 127;
constexpr int lowestOctaveNote = -12;
constexpr int highestOctaveNote = 23;
} // namespace

juce::String TuningNoteText::scaleNote(int shownNote)
{
    const auto v = juce::jlimit(0, highestScaleNote, shownNote);
    return juce::String(noteNames[v % notesPerOctave]) + juce::String(v / notesPerOctave - 1);
}

juce::String TuningNoteText::octaveNote(int shownNote)
{
    auto v = juce::jlimit(lowestOctaveNote, highestOctaveNote, shownNote);
    const char* sign = " ";
    if (v < 0)
    {
        sign = "-";
        v += notesPerOctave;
    }
    else if (v >= notesPerOctave)
    {
        sign = "+";
        v -= notesPerOctave;
    }
    return juce::String(noteNames[v]) + sign;
}
} // namespace x40718_data
