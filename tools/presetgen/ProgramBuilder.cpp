/*
 * Builds one program record from named settings, checking each against its row in the parameter
 * table and collecting a problem line for any that cannot go in instead of stopping. apply sends
 * text settings through choose, which finds the number whose display text matches, and numbers
 * straight to set, which range-checks the value and stores its bytes. The onSub flag is raised
 * only during designSub and redirects main timbre rows to the sub timbre. subDesigned decides
 * whether finish copies the main timbre over the sub one.
 */
#include "ProgramBuilder.h"

#include "SoundParameters.h"
#include "SoundShapes.h"

#include "data/program/ParameterDisplayFormat.h"
#include "data/program/ProgramParameterTable.h"

#include <algorithm>

namespace
{
using solmira::data::ParameterId;
using solmira::data::ProgramParameterTable;

constexpr int bitsPerByte = 8;

// Labels a problem line with the row's table name, prefixed "sub " for the sub timbre, or "row
// (section, number)" when no row answers, so a failed name lookup shows as "row (1, -1)".
juce::String describe(ParameterId id)
{
    const auto* row = ProgramParameterTable::findRow(id);
    const juce::String timbre = id.getSection() == Timbre::subSection ? "sub " : "";
    return timbre + (row != nullptr
                         ? juce::String(row->name)
                         : "row (" + juce::String(id.getSection()) + ", " + juce::String(id.getNumber()) + ")");
}

// The initial record leaves these rows outside their ranges (the fifth VPM parameter joins the
// other five at 100), sounds an octave up (4'), and leaves the portamento switch on and a delay
// type chosen although neither is used.
const Settings& neutralSettings()
{
    static const Settings settings{
        {Common::mainSubBalance, SoundShapes::knobCentre},
        {Common::portamentoMode, "Off"},
        {Common::lfoKeySync, "Off"},
        {Common::lfoVoiceSync, "Off"},
        {Common::timbreEdit, "MAIN"},
        {Timbre::portamento, 0},
        {Timbre::panWidth, 0},
        {Timbre::vpmPara5, 100},
        {Timbre::vco1Octave, "8'"},
        {Timbre::vco2Octave, "8'"},
        {Timbre::multiOctave, "8'"},
        {Common::effectType, "OFF"},
    };
    return settings;
}
} // namespace

ProgramBuilder::ProgramBuilder()
    : record(solmira::data::ProgramRecordLayout::initialRecord())
{
    // None of these rows is in the sub section, so subDesigned stays false, and the mirror gives
    // the sub timbre the same neutral values.
    apply(neutralSettings());
    mirrorMainInSub(record);
}

void ProgramBuilder::apply(const Settings& settings)
{
    for (const auto& setting : settings)
        apply(setting);
}

void ProgramBuilder::apply(const Setting& setting)
{
    const auto id = target(setting.id);
    if (setting.entry != nullptr)
        choose(id, setting.entry);
    else
        set(id, setting.value);
}

void ProgramBuilder::designSub(Recipe recipe)
{
    onSub = true;
    subDesigned = true;
    recipe(*this);
    onSub = false;
}

ProgramBuilder::Record ProgramBuilder::finish() const
{
    // Mirrors into a copy, so the builder's record keeps its own sub timbre and later main
    // settings are mirrored again by the next finish.
    auto finished = record;
    if (!subDesigned)
        mirrorMainInSub(finished);
    return finished;
}

void ProgramBuilder::mirrorMainInSub(Record& target)
{
    const auto* main = ProgramParameterTable::findSection(Timbre::mainSection);
    const auto* sub = ProgramParameterTable::findSection(Timbre::subSection);
    // Copies main->size bytes row for row, so both sections must lay out their rows alike, as
    // Timbre::sub assumes by reusing the row number.
    std::copy_n(target.begin() + static_cast<std::ptrdiff_t>(main->base), main->size,
                target.begin() + static_cast<std::ptrdiff_t>(sub->base));
}

ParameterId ProgramBuilder::target(ParameterId id) const noexcept
{
    return onSub && id.getSection() == Timbre::mainSection ? Timbre::sub(id) : id;
}

void ProgramBuilder::set(ParameterId id, int value)
{
    const auto* row = ProgramParameterTable::findRow(id);
    // Rejects ids no row answers to, and rows that would run past their section, before any byte
    // is written.
    if (row == nullptr || row->offset + row->byteCount > ProgramParameterTable::findSection(id.getSection())->size)
    {
        problems.add(describe(id) + ": no such row");
        return;
    }
    if (value < row->minimum || value > row->maximum)
    {
        problems.add(describe(id) + ": " + juce::String(value) + " is outside " + juce::String(row->minimum) + " to " +
                     juce::String(row->maximum));
        return;
    }

    // A direct write to a sub row counts as designing the sub timbre, so finish will not overwrite
    // it.
    if (id.getSection() == Timbre::subSection)
        subDesigned = true;

    // Signed rows store the distance from their minimum; for a minimum of -512, value 0 stores
    // 512, written as 00 then 02. Unsigned 1023 in two bytes writes FF then 03.
    auto stored = static_cast<juce::uint32>(row->isSigned ? value - row->minimum : value);
    const auto first = ProgramParameterTable::findSection(id.getSection())->base + row->offset;
    for (std::size_t i = 0; i < row->byteCount; ++i, stored >>= bitsPerByte)
        record[first + i] = static_cast<juce::uint8>(stored);
}

void ProgramBuilder::choose(ParameterId id, const juce::String& entry)
{
    const auto* row = ProgramParameterTable::findRow(id);
    if (row == nullptr)
    {
        problems.add(describe(id) + ": no such row");
        return;
    }
    // Scans the whole range in order and sets the first value whose display text equals entry
    // exactly; only when none matches is one problem reported.
    for (int value = row->minimum; value <= row->maximum; ++value)
    {
        if (solmira::data::ParameterDisplayFormat::text(*row, value) == entry)
        {
            set(id, value);
            return;
        }
    }
    problems.add(describe(id) + ": shows no \"" + entry + "\"");
}
