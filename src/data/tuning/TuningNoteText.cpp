/*
 * Formats shown note values as the editor's note texts and parses typed text back into clamped
 * note and cent values; names come from a 12-entry table and the octave bounds from
 * TuningTemplates.
 */
#include "data/tuning/TuningNoteText.h"

#include "data/tuning/TuningTemplates.h"

namespace solmira::data
{
namespace
{
constexpr int notesPerOctave = 12;
constexpr const char* noteNames[notesPerOctave] = {"C ", "C#", "D ", "D#", "E ", "F ",
                                                   "F#", "G ", "G#", "A ", "A#", "B "};
constexpr int highestScaleNote = 127;
constexpr int lowestOctaveNote = TuningTemplates::minOctaveOffset;
constexpr int highestOctaveNote = TuningTemplates::maxOctaveOffset;
constexpr int lowestCent = -50;
constexpr int highestCent = 49;

/** The note of the first letter A to G with a following "#" applied; -1 without a letter. */
int noteOfLetters(const juce::String& text)
{
    // Indexed by letter minus 'A', so A is 9, B is 11 and C is 0.
    constexpr int letterNotes[] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    const auto start = text.toUpperCase().indexOfAnyOf("ABCDEFG");
    if (start < 0)
        return -1;
    const auto letter = text.toUpperCase()[start];
    // The '#' counts wherever it appears in the text, not only right after the letter: "F#" and "F
    // 4#" both give 6.
    auto note = letterNotes[letter - 'A'];
    // A sharp E or B is no note of its own: the "#" is ignored there.
    if (text.containsChar('#') && letter != 'E' && letter != 'B')
        ++note;
    return note;
}
} // namespace

juce::String TuningNoteText::scaleNote(int shownNote)
{
    const auto v = juce::jlimit(0, highestScaleNote, shownNote);
    // The octave number is v / 12 - 1, so 61 gives "C#" followed by "4".
    return juce::String(noteNames[v % notesPerOctave]) + juce::String(v / notesPerOctave - 1);
}

juce::String TuningNoteText::octaveNote(int shownNote)
{
    auto v = juce::jlimit(lowestOctaveNote, highestOctaveNote, shownNote);
    const char* sign = " ";
    // An offset outside the octave is moved into it to pick the name: -3 gives v = 9, written "A
    // -", and 20 gives 8, written "G#+".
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

int TuningNoteText::parseOctaveNote(const juce::String& text)
{
    const auto note = noteOfLetters(text);
    if (note < 0)
        return 0;
    const auto minus = text.indexOfChar('-');
    const auto plus = text.indexOfChar('+');
    auto value = note;
    // Whichever sign comes first wins: "A-" gives 9 - 12 = -3, "G#+" gives 8 + 12 = 20, and "C+-"
    // gives 12.
    if (minus >= 0 && (plus < 0 || minus < plus))
        value -= notesPerOctave;
    else if (plus >= 0)
        value += notesPerOctave;
    return juce::jlimit(lowestOctaveNote, highestOctaveNote, value);
}

int TuningNoteText::parseScaleNote(const juce::String& text)
{
    const auto note = noteOfLetters(text);
    if (note < 0)
        return 0;
    // Only the octave's digits count; a long run of them must not overflow.
    const auto digits = text.retainCharacters("0123456789").trimCharactersAtStart("0").substring(0, 4);
    auto octave = digits.getIntValue();
    if (text.containsChar('-'))
        octave = -octave;
    // A '-' anywhere in the text negates the octave: "C#4" gives (4 + 1) * 12 + 1 = 61, and "C-1"
    // gives octave -1 and so 0.
    return juce::jlimit(0, highestScaleNote, (octave + 1) * notesPerOctave + note);
}

int TuningNoteText::parseCent(const juce::String& text)
{
    // Leading spaces are trimmed before the '+' signs, so "  +12,7" is left as "12.7".
    const auto kept =
        text.trimStart().trimCharactersAtStart("+").retainCharacters("0123456789.,-").replaceCharacter(',', '.');
    const auto value = kept.getDoubleValue();
    // The double is first bounded to -1000 to 1000 so the int cast cannot overflow; the cast
    // truncates, so 12.7 gives 12 and -30.6 gives -30.
    return juce::jlimit(lowestCent, highestCent, (int) juce::jlimit(-1000.0, 1000.0, value));
}
} // namespace solmira::data
