/*
 * Builds the texts of one program list row straight from a program: the one-based slot number, the
 * name, the display texts of the category, timbre type, VCO wave and multi type rows, the like
 * mark, and the microtuning wording chosen by tuning index.
 */
#include "data/program/ProgramListTexts.h"

#include "data/program/ProgramParameterTable.h"

namespace solmira::data
{
namespace
{
// Indexed by tuning index; the list's own wording, which differs from the tuning names.
constexpr const char* microtuningChoices[ProgramListTexts::microtuningChoiceCount] = {
    "Equal Tempered",   "Pure Major",    "Pure Minor",    "Pythagorean",   "Werckmeister",  "kirnberger",
    "Slendro",          "Pelog",         "Ionian",        "Dorian",        "Aelian",        "Major Pentatonic",
    "Minor Pentatonic", "Reverse",       "QRL001",        "QRL002",        "QRL003",        "QRL004",
    "QRL005",           "QRL006",        "HV001",         "HV002",         "HV003",         "User Scale 1",
    "User Scale 2",     "User Scale 3",  "User Scale 4",  "User Scale 5",  "User Scale 6",  "User Octave 1",
    "User Octave 2",    "User Octave 3", "User Octave 4", "User Octave 5", "User Octave 6",
};
} // namespace

juce::String ProgramListTexts::microtuningChoice(int index)
{
    // The bounds check keeps the table read in range; index 0, which TuningList::indexOf returns
    // for unknown stored values, lists as "Equal Tempered".
    return index >= 0 && index < microtuningChoiceCount ? microtuningChoices[index] : "";
}

ProgramListTexts ProgramListTexts::of(const ProgramData& program, int slot)
{
    const auto& record = program.getRecord();
    ProgramListTexts texts;
    // Slot 0 shows as "1".
    texts.number = juce::String(slot + 1);
    texts.name = program.getName();
    texts.category = ProgramData::parameterText(record, ProgramParameterTable::category);
    texts.like = ProgramData::likeText(record);
    texts.timbre = ProgramData::parameterText(record, ProgramParameterTable::timbreType);
    texts.vco1 = ProgramData::parameterText(record, ProgramParameterTable::vco1Wave);
    texts.vco2 = ProgramData::parameterText(record, ProgramParameterTable::vco2Wave);
    texts.multi = ProgramData::parameterText(record, ProgramParameterTable::multiType);
    // The wording comes from this file's own table, not from TuningList::name.
    texts.microtuning = microtuningChoice(program.tuningIndex());
    return texts;
}
} // namespace solmira::data
