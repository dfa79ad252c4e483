/*
 * Fills a preset with every factory program. It walks the category table in order, has a
 * ProgramBuilder turn each design into a record, and copies those records into consecutive slots.
 * Problems are collected as text rather than thrown: builder complaints, names the name rows
 * reject, repeated names and a total that misses programCount all land in the returned list. One
 * run therefore reports them all.
 */
#include "FactoryPresetContent.h"

#include "CategoryPrograms.h"
#include "ProgramBuilder.h"
#include "SoundParameters.h"

#include "data/program/ProgramParameterTable.h"

namespace
{
using solmira::data::ProgramRecordLayout;

struct Category
{
    /** The category as the program list shows it. */
    const char* shownName;
    // Builds a fresh list of designs on each call, and fill calls it once per category.
    std::vector<ProgramDesign> (*programs)();
};

// In the order of the category list, so that the preset reads like the instrument's own list.
const Category categories[] = {
    {"POLY SYNTH", CategoryPrograms::polySynth},
    {"BASS", CategoryPrograms::bass},
    {"LEAD", CategoryPrograms::lead},
    {"PAD/STRINGS", CategoryPrograms::padStrings},
    {"KEY/BELL", CategoryPrograms::keyBell},
    {"CHORD", CategoryPrograms::chord},
    {"ARP", CategoryPrograms::arp},
    {"COMBINATION", CategoryPrograms::combination},
    {"SFX", CategoryPrograms::soundEffects},
};

// The category is applied first and the program's own settings last, after the recipe and any sub
// timbre. A variation's values therefore come after everything its recipe applied. Each builder
// problem gets the program's name as a prefix.
ProgramRecordLayout::Record design(const char* category, const ProgramDesign& program, juce::StringArray& problems)
{
    ProgramBuilder builder;
    builder.apply({Common::category, category});
    program.recipe(builder);
    if (program.subRecipe != nullptr)
    {
        builder.designSub(program.subRecipe);
        builder.apply({Common::subOnFetch, "On"});
    }
    builder.apply(program.settings);

    for (const auto& problem : builder.getProblems())
        problems.add(juce::String(program.name) + ": " + problem);
    return builder.finish();
}

// A name the program list shows whole: the characters the name rows allow, at most 12 of them.
bool fitsTheNameRows(const juce::String& name)
{
    // Every character is checked against the first name character's row, so that row's minimum and
    // maximum bound the whole name.
    const auto* firstCharacter = solmira::data::ProgramParameterTable::findRow(Common::firstNameCharacter);
    if (name.isEmpty() || name.length() > static_cast<int>(ProgramRecordLayout::nameLength))
        return false;
    for (const auto character : name)
        if (character < static_cast<juce::juce_wchar>(firstCharacter->minimum) ||
            character > static_cast<juce::juce_wchar>(firstCharacter->maximum))
            return false;
    return true;
}
} // namespace

juce::StringArray FactoryPresetContent::fill(solmira::data::PresetData& preset)
{
    auto& information = preset.information;
    information.dataID = "Factory Presets";
    information.name = "Factory Presets";
    information.author = "solmira Sound Librarian";
    information.version = 2;
    information.numOfProg = programCount;
    information.date = "2026-12-12";
    information.prefix = "F";
    information.copyright = "GPL-3.0-or-later";

    juce::StringArray problems;
    juce::StringArray names;
    int slot = 0;
    for (const auto& category : categories)
    {
        for (const auto& program : category.programs())
        {
            const juce::String name(program.name);
            if (!fitsTheNameRows(name))
                problems.add("\"" + name + "\": not a name of 1 to 12 printable characters");
            // A rejected or repeated name is reported, but the program is still designed and
            // stored. Every name is added to the list, so each further repeat adds one more
            // report.
            if (names.contains(name))
                problems.add("\"" + name + "\": used twice");
            names.add(name);

            const auto record = design(category.shownName, program, problems);
            // Programs past programCount are still designed and counted, so their builder problems
            // appear and the check below reports the surplus. Nothing is written beyond the last
            // slot.
            if (slot < programCount)
            {
                auto& target = preset.program(slot);
                target.copyRecord(record.data());
                target.setName(name);
                target.information.programmer = information.author;
            }
            ++slot;
        }
    }
    if (slot != programCount)
        problems.add(juce::String(slot) + " programs designed, " + juce::String(programCount) + " wanted");
    return problems;
}
