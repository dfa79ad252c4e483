/*
 * Turns a parameter value into display text by looking up the row's format number in a fixed table
 * of formats. Each format is either a printf pattern, a list of names or a special rule. Every
 * value is clamped into the row's range before any style sees it. Lists are indexed from the row's
 * minimum, so one list can serve rows whose ranges start at different values. Tuning names come
 * from TuningList.
 */
#include "data/program/ParameterDisplayFormat.h"

#include "data/program/TuningList.h"

#include <cstdio>
#include <iterator>

namespace solmira::data
{
namespace
{
// Each style selects one branch of the switch in text; the format table pairs a style with the
// data that branch needs.
enum class Style
{
    empty,
    decimal,      // printf pattern
    valuePlusOne, // printf pattern applied to value + 1
    character,    // the character whose code is the value
    midiChannel,  // "Global" for 0, 1 to 16 as two digits
    noteName,     // "C 4" for 60, "C -1" for 0
    likeMark,     // "---" for 0, "@" otherwise
    onOff,        // "Off" for 0, "On" otherwise
    list,         // entry (value - minimum) of a list
    tuningList    // entry (value - minimum) of the 256 tuning names
};

// pattern is used only by the decimal and valuePlusOne styles, and entries and entryCount only by
// list; for the other styles these fields stay null or zero.
struct Format
{
    Style style;
    const char* pattern;
    const char* const* entries;
    int entryCount;
};

constexpr const char* enableEntries[] = {"Disable", "Enable"};
constexpr const char* categoryEntries[] = {"POLY SYNTH", "BASS", "LEAD",        "PAD/STRINGS", "KEY/BELL",
                                           "CHORD",      "ARP",  "COMBINATION", "SFX"};
constexpr const char* effectTypeEntries[] = {"OFF", "DELAY", "REVERB"};
constexpr const char* timbreTypeEntries[] = {"LAYER", "XFADE", "SPLIT"};
constexpr const char* timbreEntries[] = {"MAIN", "(+)", "SUB"};
constexpr const char* waveEntries[] = {"SQR", "TRI", "SAW"};
constexpr const char* octaveEntries[] = {"2'", "4'", "8'", "16'"};
constexpr const char* pitchEgTargetEntries[] = {"VCO1", "VCO1+2", "VCO2"};
constexpr const char* ringSyncEntries[] = {"RING ON", "OFF", "SYNC ON"};
constexpr const char* multiTypeEntries[] = {"NOISE", "VPM", "USER"};
constexpr const char* amountEntries[] = {"0 %", "50 %", "100%"};
constexpr const char* lfoModeEntries[] = {"1-SHOT", "SLOW", "FAST"};
constexpr const char* lfoTargetEntries[] = {"CUTOFF", "SHAPE", "PITCH"};
constexpr const char* voiceModeEntries[] = {"POLY", "MONO", "UNISON", "CHORD"};
// Format 37. The static_assert below pins it at 34 names, so an entry of 0 to 33 above the row's
// minimum finds a name.
constexpr const char* assignTargetEntries[] = {
    "OFF",          "VOLUME",       "BALANCE",      "PORTAMENTO", "V.SPREAD",      "V.M DEPTH",   "VCO1 PITCH",
    "VCO1 SHAPE",   "VCO2 PITCH",   "VCO2 SHAPE",   "CROSS MOD",  "PITCH EG INT",  "MULTI SHAPE", "VCO1 LEVEL",
    "VCO2 LEVEL",   "MULTI LEVEL",  "CUTOFF",       "RESONANCE",  "CUTOFF EG INT", "A.EG ATTACK", "A.EG DECAY",
    "A.EG SUSTAIN", "A.EG RELEASE", "EG ATTACK",    "EG DECAY",   "EG SUSTAIN",    "EG RELEASE",  "LFO RATE",
    "LFO INT",      "MOD FX SPEED", "MOD FX DEPTH", "DL/RV TIME", "DL/RV DEPTH",   "GATE TIME",
};
// Each name is two characters, with a space after natural notes, so "C 4" and "C#4" line up.
constexpr const char* noteNames[] = {"C ", "C#", "D ", "D#", "E ", "F ", "F#", "G ", "G#", "A ", "A#", "B "};

constexpr Format decimal(const char* pattern)
{
    return {Style::decimal, pattern, nullptr, 0};
}

constexpr Format special(Style style)
{
    return {style, nullptr, nullptr, 0};
}

// The array size comes from the argument's type, so entryCount always matches the list it
// describes.
template <std::size_t n> constexpr Format list(const char* const (&entries)[n])
{
    return {Style::list, nullptr, entries, static_cast<int>(n)};
}

// Indexed by format number.
constexpr Format formats[] = {
    special(Style::empty),                     // 0
    decimal("%02d"),                           // 1
    decimal("%02d"),                           // 2
    decimal("%03d"),                           // 3
    decimal("%03d"),                           // 4
    decimal("%04d"),                           // 5
    decimal("%05d"),                           // 6
    decimal("%05d"),                           // 7
    decimal("%1d"),                            // 8
    decimal("%1d"),                            // 9
    decimal("%02d"),                           // 10
    decimal("%+03d"),                          // 11
    decimal("%+03d"),                          // 12
    decimal("%+03d"),                          // 13
    decimal("%+03d"),                          // 14
    decimal("%+04d"),                          // 15
    decimal("%+04d"),                          // 16
    decimal("%03d"),                           // 17
    {Style::valuePlusOne, "%03d", nullptr, 0}, // 18
    special(Style::character),                 // 19
    list(enableEntries),                       // 20
    list(categoryEntries),                     // 21
    list(effectTypeEntries),                   // 22
    list(timbreTypeEntries),                   // 23
    list(timbreEntries),                       // 24
    special(Style::midiChannel),               // 25
    special(Style::noteName),                  // 26
    list(waveEntries),                         // 27
    list(octaveEntries),                       // 28
    list(pitchEgTargetEntries),                // 29
    list(ringSyncEntries),                     // 30
    list(multiTypeEntries),                    // 31
    list(amountEntries),                       // 32
    list(lfoModeEntries),                      // 33
    list(lfoTargetEntries),                    // 34
    list(voiceModeEntries),                    // 35
    special(Style::likeMark),                  // 36
    list(assignTargetEntries),                 // 37
    special(Style::tuningList),                // 38
    special(Style::onOff),                     // 39
};

// Adding or removing a format here without changing ParameterDisplayFormat::count stops the build.
static_assert(std::size(formats) == ParameterDisplayFormat::count);
static_assert(std::size(assignTargetEntries) == 34);

constexpr int highestMidiChannel = 16;
constexpr int notesPerOctave = 12;

juce::String printed(const char* pattern, int value)
{
    // Sixteen bytes hold any int in these patterns: "-2147483648" is eleven characters plus the
    // terminator. snprintf truncates rather than writing past the buffer.
    char text[16];
    std::snprintf(text, sizeof(text), pattern, value);
    return text;
}

juce::String noteNameOf(int value)
{
    if (value < 0)
        return {};
    // 60 gives "C " and 60 / 12 - 1 = 4, so "C 4"; 61 gives "C#4"; 0 gives "C -1". Negative values
    // are turned away above, because % on them would give a negative index.
    return juce::String(noteNames[value % notesPerOctave]) + juce::String(value / notesPerOctave - 1);
}
} // namespace

juce::String ParameterDisplayFormat::text(const ParameterDescriptor& row, int value)
{
    if (row.format < 0 || row.format >= count)
        return {};

    const auto& format = formats[row.format];
    // Clamping first means every branch sees an in-range value: with range -63 to 63 and pattern
    // "%+03d", a value of 80 prints "+63".
    value = juce::jlimit<int>(row.minimum, row.maximum, value);
    // For a list row with minimum 1, value 1 picks the list's first name.
    const int entry = value - row.minimum;

    switch (format.style)
    {
    case Style::empty:
        return {};
    case Style::decimal:
        return printed(format.pattern, value);
    case Style::valuePlusOne:
        // A stored 0 shows as "001", so a zero-based value reads one-based.
        return printed(format.pattern, value + 1);
    case Style::character:
        // 0 and negative values give empty text, so a name character with code 0 shows nothing.
        return value > 0 ? juce::String::charToString(static_cast<juce::juce_wchar>(value)) : juce::String();
    case Style::midiChannel:
        if (value == 0)
            return "Global";
        // Values 1 to 16 print as two digits, for example 5 as "05"; any other value gives empty
        // text.
        return value > 0 && value <= highestMidiChannel ? printed("%02d", value) : juce::String();
    case Style::noteName:
        return noteNameOf(value);
    case Style::likeMark:
        return value == 0 ? "---" : "@";
    case Style::onOff:
        return value != 0 ? "On" : "Off";
    case Style::list:
        return entry >= 0 && entry < format.entryCount ? juce::String(format.entries[entry]) : juce::String();
    case Style::tuningList:
        // entry is the clamped value minus the row's minimum; with a minimum of 0 the stored value
        // is the index directly.
        return TuningList::name(entry);
    }
    return {};
}
} // namespace solmira::data
