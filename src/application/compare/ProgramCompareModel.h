#pragma once

#include "application/compare/ProgramComparison.h"
#include "application/preset/PresetProgramSelection.h"

#include <optional>
#include <utility>
#include <vector>

namespace solmira::application
{
/** What the compare window shows: two programs, each a slot of the library or a program of a
    preset, compared afresh from the data on each call, so that the window follows every edit and
    undo of either. A slot is compared whatever program it holds after a reorder. Message thread
    only. */
class ProgramCompareModel
{
public:
    /** A slot of the library (presetIndex -1) or a program of a preset. */
    struct Subject
    {
        int presetIndex = -1;
        int programIndex = -1;

        bool isPreset() const noexcept { return presetIndex >= 0; }
    };

    /** The two programs Compare takes now: the two selected in the program list, or the one
        selected there and the one selected in the preset window (in that order); none otherwise. */
    static std::optional<std::pair<Subject, Subject>> subjectsOfSelection();

    ProgramCompareModel(Subject first, Subject second);

    Subject getSubject(int which) const noexcept { return which == 0 ? first : second; }

    /** "Prog 012 NAME" for a slot, "PRESET [003] NAME" for a preset program. */
    juce::String titleOf(int which) const;

    void setOnlyDifferences(bool shouldShowOnlyDifferences) noexcept { onlyDifferences = shouldShowOnlyDifferences; }
    bool showsOnlyDifferences() const noexcept { return onlyDifferences; }

    /** Every row, or the differing ones only. */
    std::vector<ProgramComparisonRow> rows() const;
    /** How many rows differ. */
    int countDifferences() const;

private:
    static const data::ProgramData& programOf(Subject subject);

    Subject first;
    Subject second;
    bool onlyDifferences = false;
};
} // namespace solmira::application
