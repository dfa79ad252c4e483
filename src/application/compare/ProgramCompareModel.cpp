/*
 * Chooses the two programs to compare from the current selections and turns them into the compare
 * window's titles and rows. Each subject is resolved to its program through the data center on
 * every call. rows and countDifferences each recompute the full comparison, so nothing is kept
 * between calls.
 */
#include "application/compare/ProgramCompareModel.h"

#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"

#include <algorithm>

namespace solmira::application
{
std::optional<std::pair<ProgramCompareModel::Subject, ProgramCompareModel::Subject>>
ProgramCompareModel::subjectsOfSelection()
{
    const auto& selection = data::SelectedProgramStatus::getInstance()->getSelection();
    // Two programs selected in the list take precedence; the preset window's selection is
    // consulted only when exactly one is selected.
    if (selection.size() == 2)
        return std::make_pair(Subject{-1, selection[0]}, Subject{-1, selection[1]});
    const auto preset = PresetProgramSelection::getInstance()->get();
    if (selection.size() == 1 && preset.has_value())
        return std::make_pair(Subject{-1, selection[0]}, Subject{preset->presetIndex, preset->programIndex});
    return std::nullopt;
}

ProgramCompareModel::ProgramCompareModel(Subject firstProgram, Subject secondProgram)
    : first(firstProgram)
    , second(secondProgram)
{
}

const data::ProgramData& ProgramCompareModel::programOf(Subject subject)
{
    auto* dataCenter = data::DataCenter::getInstance();
    // A non-negative preset index picks that preset's program; otherwise programIndex is a library
    // slot.
    return subject.isPreset() ? dataCenter->presetProgram(subject.presetIndex, subject.programIndex)
                              : dataCenter->program(subject.programIndex);
}

juce::String ProgramCompareModel::titleOf(int which) const
{
    const auto subject = getSubject(which);
    const auto name = programOf(subject).getName().trimEnd();
    if (!subject.isPreset())
        return juce::String::formatted("Prog %03d ", subject.programIndex + 1) + name;
    const auto& information = data::DataCenter::getInstance()->preset(subject.presetIndex).information;
    // A preset without a name is shown by its data ID instead.
    const auto preset = information.name.isNotEmpty() ? information.name : information.dataID;
    return preset + juce::String::formatted(" [%03d] ", subject.programIndex + 1) + name;
}

std::vector<ProgramComparisonRow> ProgramCompareModel::rows() const
{
    auto all = ProgramComparison::compare(programOf(first), programOf(second));
    // The filter runs on the full comparison, so the remaining rows keep the order they have when
    // every row is shown.
    if (onlyDifferences)
        all.erase(std::remove_if(all.begin(), all.end(), [](const auto& row) { return !row.differs; }), all.end());
    return all;
}

int ProgramCompareModel::countDifferences() const
{
    const auto all = ProgramComparison::compare(programOf(first), programOf(second));
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& row) { return row.differs; }));
}
} // namespace solmira::application
