/*
 * Loads the factory preset bundled in the program's resources once and checks its programs against
 * the parameter tables: names, category order, value ranges, distinct sounds, the character each
 * category implies, the program list columns and the use of each list choice. heldValue reads
 * values straight from a program's record, using the table's section base, row offset, byte count
 * and sign. shown turns a held value into display text through ParameterDisplayFormat, and
 * position scales it to 0..1. Rows are looked up by name through row, so a renamed table row fails
 * the lookup instead of reading other bytes.
 */
#include "data/library/PresetData.h"
#include "data/program/ParameterDisplayFormat.h"
#include "data/program/ProgramListTexts.h"
#include "data/program/ProgramParameterTable.h"
#include "file/container/PresetFileReader.h"
#include "support/TemporaryFolder.h"

#include <SolmiraResources.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

// The factory preset that the program carries, checked through the parameter tables alone: what
// each row allows and shows, never the numbers of the tool that wrote it.
namespace
{
using solmira::data::ParameterDescriptor;
using solmira::data::ParameterDisplayFormat;
using solmira::data::ParameterId;
using solmira::data::PresetData;
using solmira::data::ProgramParameterTable;
using Record = solmira::data::ProgramData::Record;

// Section indices passed to findSection and ParameterId. The main and sub sections share row
// numbers, which timbresDiffer and the list test rely on.
constexpr int commonSection = 0;
constexpr int mainSection = 1;
constexpr int subSection = 2;
// Shift that puts the second byte of a two-byte row above the first.
constexpr int bitsPerByte = 8;

const PresetData& factoryPreset()
{
    // A function-local static: the preset is read on the first call and then shared by all tests,
    // so the file is parsed once per run. The resource bytes go through a temporary file because
    // the reader takes a file. The folder is gone after the lambda, but the loaded data stays in
    // the unique_ptr.
    static const auto preset = []
    {
        auto loaded = std::make_unique<PresetData>();
        solmira::test::TemporaryFolder folder;
        const auto file =
            folder.write("Factory.smrapreset",
                         juce::MemoryBlock(SolmiraResources::FactoryPresets_smrapreset,
                                           static_cast<size_t>(SolmiraResources::FactoryPresets_smrapresetSize)));
        // A failed read is reported by whichever test first calls factoryPreset, not by a test of
        // its own.
        EXPECT_EQ(solmira::file::PresetFileReader(*loaded).read(file), solmira::file::ReadError::noError);
        return loaded;
    }();
    return *preset;
}

int programCount()
{
    // The count that the preset's information block declares, not the size of its program array.
    return factoryPreset().information.numOfProg;
}

const Record& recordOf(int slot)
{
    return factoryPreset().program(slot).getRecord();
}

// The id of the row with this name in its section's table; the test fails on a name the tables lack.
ParameterId row(int sectionIndex, const char* name)
{
    const auto* section = ProgramParameterTable::findSection(sectionIndex);
    const auto* end = section->rows + section->rowCount;
    const auto* found =
        std::find_if(section->rows, end, [name](const ParameterDescriptor& r) { return juce::String(r.name) == name; });
    EXPECT_NE(found, end) << name;
    // The row number is the match's distance from the start of the section's rows.
    return {sectionIndex, static_cast<int>(found - section->rows)};
}

ParameterId timbreRow(const char* name)
{
    return row(mainSection, name);
}

const ParameterDescriptor& descriptorOf(ParameterId id)
{
    return *ProgramParameterTable::findRow(id);
}

// The whole value a row holds, as the instrument keeps it: the table reads only the first byte of
// a two-byte row, but the instrument keeps a little-endian number there (the initial record's
// cutoff is FF 03, 1023); a signed row counts from its minimum (its neutral octave is 02).
int heldValue(const Record& record, ParameterId id)
{
    const auto& descriptor = descriptorOf(id);
    // Byte position in the whole record: the section's base plus the row's offset inside it.
    const auto first = ProgramParameterTable::findSection(id.getSection())->base + descriptor.offset;
    int value = record[first];
    // The second byte is the high byte: bytes 0A 01 give 10 + 256 = 266.
    if (descriptor.byteCount == 2)
        value |= record[first + 1] << bitsPerByte;
    // Example: in a signed row with minimum -12, a stored 12 reads as 0.
    return descriptor.isSigned ? value + descriptor.minimum : value;
}

juce::String shown(const Record& record, ParameterId id)
{
    // Formats the whole held value, so two-byte and signed rows show the number the table's range
    // describes.
    return ParameterDisplayFormat::text(descriptorOf(id), heldValue(record, id));
}

// Where a value lies in its row's range, 0 at the minimum and 1 at the maximum.
double position(const Record& record, ParameterId id)
{
    const auto& descriptor = descriptorOf(id);
    // Example: a row from 0 to 1023 that holds 256 lies at about 0.25.
    return double(heldValue(record, id) - descriptor.minimum) / double(descriptor.maximum - descriptor.minimum);
}

bool isOn(const Record& record, const char* commonRowName)
{
    // Any nonzero value counts as on; the row is looked up by name in the common section.
    return heldValue(record, row(commonSection, commonRowName)) != 0;
}

// Every value of every row but the name, the category and the like marks: the sound.
std::vector<int> soundOf(const Record& record)
{
    std::vector<int> values;
    for (int sectionIndex : {commonSection, mainSection, subSection})
    {
        const auto* section = ProgramParameterTable::findSection(sectionIndex);
        for (int number = 0; number < section->rowCount; ++number)
        {
            const ParameterId id{sectionIndex, number};
            const auto& descriptor = descriptorOf(id);
            // Skips character rows, the category and the row named Like. Two programs that differ
            // only there still count as the same sound.
            if (descriptor.kind == solmira::data::ParameterKind::character ||
                id.packed() == ProgramParameterTable::category.packed() || juce::String(descriptor.name) == "Like")
                continue;
            values.push_back(heldValue(record, id));
        }
    }
    return values;
}

TEST(FactoryPresetTest, HoldsItsProgramsUnderNamesOfTheirOwn)
{
    // The tests below all loop over this count, so a wrong count stops this test at once.
    ASSERT_EQ(programCount(), 250);
    const auto& nameRow = descriptorOf(row(commonSection, "Program Name 1"));
    std::set<juce::String> names;
    for (int slot = 0; slot < programCount(); ++slot)
    {
        // Trailing spaces are trimmed first, so a blank name counts as empty and padding cannot
        // make two names differ.
        const auto name = factoryPreset().program(slot).getName().trimEnd();
        SCOPED_TRACE(name);
        EXPECT_TRUE(name.isNotEmpty());
        EXPECT_NE(name, "Init Program");
        EXPECT_TRUE(names.insert(name).second) << "named twice";
        // The untrimmed name is checked here, so its padding must also lie inside the first name
        // row's range.
        for (const auto character : factoryPreset().program(slot).getName())
            EXPECT_TRUE(character >= juce::juce_wchar(nameRow.minimum) &&
                        character <= juce::juce_wchar(nameRow.maximum));
    }
}

TEST(FactoryPresetTest, ListsEachCategoryInOneRunInTheCategoryListsOrder)
{
    const auto& categoryRow = descriptorOf(ProgramParameterTable::category);
    std::set<int> seen;
    // Starting at the row's minimum lets the first program hold any category.
    int previous = categoryRow.minimum;
    for (int slot = 0; slot < programCount(); ++slot)
    {
        const int category = heldValue(recordOf(slot), ProgramParameterTable::category);
        // Categories may repeat but must never go back, so each forms one unbroken run in list
        // order.
        EXPECT_GE(category, previous) << factoryPreset().program(slot).getName();
        seen.insert(category);
        previous = category;
    }
    // Together with the order check, this needs each category from minimum to maximum to appear at
    // least once.
    EXPECT_EQ(int(seen.size()), categoryRow.maximum - categoryRow.minimum + 1);
}

TEST(FactoryPresetTest, EveryValueLiesInsideItsRowsRange)
{
    for (int slot = 0; slot < programCount(); ++slot)
    {
        SCOPED_TRACE(factoryPreset().program(slot).getName());
        for (int sectionIndex : {commonSection, mainSection, subSection})
        {
            for (int number = 0; number < ProgramParameterTable::findSection(sectionIndex)->rowCount; ++number)
            {
                const ParameterId id{sectionIndex, number};
                const auto& descriptor = descriptorOf(id);
                const int value = heldValue(recordOf(slot), id);
                // The whole held value is checked, so a two-byte row is tested against its full
                // range, not just its first byte.
                EXPECT_TRUE(value >= descriptor.minimum && value <= descriptor.maximum)
                    << "section " << sectionIndex << " " << descriptor.name << ": " << value;
            }
        }
    }
}

TEST(FactoryPresetTest, NoTwoProgramsSoundTheSameAndNoneIsTheInitialProgram)
{
    // The initial record's sound goes in first, so a program left at the initial settings fails as
    // a duplicate.
    std::set<std::vector<int>> sounds{soundOf(solmira::data::ProgramRecordLayout::initialRecord())};
    // insert's second member is false when an equal value vector is already in the set.
    for (int slot = 0; slot < programCount(); ++slot)
        EXPECT_TRUE(sounds.insert(soundOf(recordOf(slot))).second) << factoryPreset().program(slot).getName();
}

// The sub timbre holds other values than the main timbre somewhere.
bool timbresDiffer(const Record& record)
{
    // Compares row by row: main row n against sub row n, for each shared timbre row.
    for (int number = 0; number < ProgramParameterTable::timbreRowCount; ++number)
        if (heldValue(record, {mainSection, number}) != heldValue(record, {subSection, number}))
            return true;
    return false;
}

// The range of an octave row runs from 2' up to 16': the lower half of the pitch is its upper half.
bool playsLow(const Record& record, const char* octaveRowName)
{
    const auto octave = shown(record, timbreRow(octaveRowName));
    // Compares display text, so the check depends on how ParameterDisplayFormat labels octaves.
    return octave == "8'" || octave == "16'";
}

// A knob that rests at its middle (LFO intensity, pitch EG) is at least this far from it.
bool movedFromMiddle(const Record& record, const char* rowName, double share)
{
    // With share 0.25, a position of 0.25 or below, or of 0.75 or above, passes; 0.6 does not.
    return std::abs(position(record, timbreRow(rowName)) - 0.5) >= share;
}

bool isEffect(const Record& record)
{
    // Noise counts only if the multi oscillator is set to it and its level is above zero.
    const bool noiseHeard =
        shown(record, timbreRow("Multi Type")) == "NOISE" && heldValue(record, timbreRow("MultiLevel")) > 0;
    // An echo counts as long when the effect is switched on and its time is in the top quarter of
    // its range.
    const bool longEcho = isOn(record, "Delay/Reverb") && position(record, row(commonSection, "EffectTime")) >= 0.75;
    // Any one of the five signs is enough.
    return noiseHeard || longEcho || position(record, timbreRow("Resonance")) >= 0.75 ||
           movedFromMiddle(record, "Pitch EG", 0.25) || movedFromMiddle(record, "LFO Int", 0.125);
}

// Pairs a category's display text with a test that each program shown in that category must pass;
// meaning appears only in the failure trace.
struct Character
{
    const char* category;
    const char* meaning;
    std::function<bool(const Record&)> holds;
};

// Category texts must match what ParameterDisplayFormat shows for the category row. A text that
// never appears makes the count check below fail.
const Character characters[] = {
    {"POLY SYNTH", "plays polyphonically", [](const Record& r) { return shown(r, timbreRow("Voice Type")) == "POLY"; }},
    {"BASS", "low oscillators, one voice, a low filter and a short release",
     [](const Record& r)
     {
         // All three oscillators must sit at 8' or 16' and the voice must not be polyphonic.
         // Cutoff must be in the lower half of its range and amp release in the lower quarter.
         return playsLow(r, "1Octave") && playsLow(r, "2Octave") && playsLow(r, "Multi Octave") &&
                shown(r, timbreRow("Voice Type")) != "POLY" && position(r, timbreRow("Cutoff")) <= 0.5 &&
                position(r, timbreRow("AmpEGRelease")) <= 0.25;
     }},
    {"LEAD", "one voice that bends at least a whole tone up",
     [](const Record& r)
     { return shown(r, timbreRow("Voice Type")) != "POLY" && heldValue(r, timbreRow("Bend Range(+)")) >= 2; }},
    {"PAD/STRINGS", "a slow attack, a long release and the modulation effect",
     [](const Record& r)
     {
         // 1.0 / 3 keeps the division in floating point; 1 / 3 would be the integer 0.
         return position(r, timbreRow("AmpEgAttack")) >= 1.0 / 3 && position(r, timbreRow("AmpEGRelease")) >= 0.5 &&
                isOn(r, "Mod Effect");
     }},
    {"KEY/BELL", "a fast attack and a sound that decays",
     [](const Record& r)
     { return position(r, timbreRow("AmpEgAttack")) <= 1.0 / 16 && position(r, timbreRow("AmpEGSustain")) < 1; }},
    {"CHORD", "two oscillators sounding different pitches",
     [](const Record& r)
     {
         // The second oscillator must be heard and must differ from the first in pitch or in
         // octave.
         return heldValue(r, timbreRow("VCO2 Level")) > 0 &&
                (heldValue(r, timbreRow("1Pitch")) != heldValue(r, timbreRow("2Pitch")) ||
                 shown(r, timbreRow("1Octave")) != shown(r, timbreRow("2Octave")));
     }},
    {"ARP", "the arpeggiator on", [](const Record& r) { return isOn(r, "ARRPG SW"); }},
    {"COMBINATION", "a sub timbre of its own, switched on",
     [](const Record& r) { return isOn(r, "SubOnPGMFetch") && timbresDiffer(r); }},
    {"SFX", "noise, a pitch envelope or LFO, a screaming filter or a long echo", isEffect},
};

TEST(FactoryPresetTest, EveryProgramSoundsLikeItsCategory)
{
    for (const auto& character : characters)
    {
        SCOPED_TRACE(juce::String(character.category) + ": " + character.meaning);
        int count = 0;
        for (int slot = 0; slot < programCount(); ++slot)
        {
            const auto& record = recordOf(slot);
            // Programs are matched by their displayed category text, not by number.
            if (shown(record, ProgramParameterTable::category) != character.category)
                continue;
            ++count;
            EXPECT_TRUE(character.holds(record)) << factoryPreset().program(slot).getName();
        }
        // A category with no programs fails, so each entry's test is actually exercised.
        EXPECT_GT(count, 0);
    }
}

TEST(FactoryPresetTest, TheProgramListColumnsShowMoreThanOneValue)
{
    std::set<juce::String> timbres, vco1, vco2, multis, tunings, likes;
    for (int slot = 0; slot < programCount(); ++slot)
    {
        // Collects each column's text across all programs; a column that shows one value
        // everywhere fails below.
        const auto texts = solmira::data::ProgramListTexts::of(factoryPreset().program(slot), slot);
        timbres.insert(texts.timbre);
        vco1.insert(texts.vco1);
        vco2.insert(texts.vco2);
        multis.insert(texts.multi);
        tunings.insert(texts.microtuning);
        likes.insert(texts.like);
    }
    // Set sizes count distinct texts, so more than one means the column varies.
    for (const auto* column : {&timbres, &vco1, &vco2, &multis, &tunings, &likes})
        EXPECT_GT(column->size(), 1u);
}

TEST(FactoryPresetTest, UsesEveryChoiceOfTheSoundShapingLists)
{
    // Rows where each choice must appear somewhere in the preset.
    const ParameterId lists[] = {
        row(commonSection, "Timb Type"),
        row(commonSection, "EffectType"),
        timbreRow("Voice Type"),
        timbreRow("1Wave"),
        timbreRow("1Octave"),
        timbreRow("2Wave"),
        timbreRow("2Octave"),
        timbreRow("P.EG Target"),
        timbreRow("Ring/Sync"),
        timbreRow("Multi Type"),
        timbreRow("Drive"),
        timbreRow("KetTrack"),
        timbreRow("LFO Wave"),
        timbreRow("LFO Mode"),
        timbreRow("LFO Target"),
    };
    for (const auto id : lists)
    {
        const auto& descriptor = descriptorOf(id);
        SCOPED_TRACE(descriptor.name);
        std::set<int> used;
        for (int slot = 0; slot < programCount(); ++slot)
        {
            used.insert(heldValue(recordOf(slot), id));
            // Main timbre rows also collect the sub timbre's value at the same row number, so a
            // choice used only by a sub timbre still counts.
            if (id.getSection() == mainSection)
                used.insert(heldValue(recordOf(slot), {subSection, id.getNumber()}));
        }
        // The range test keeps values inside the row, so a set as large as the range means each
        // choice was used.
        EXPECT_EQ(int(used.size()), descriptor.maximum - descriptor.minimum + 1);
    }
}
} // namespace
