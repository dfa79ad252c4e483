#pragma once

#include "application/compare/ProgramCompareModel.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "ui/lookandfeel/ProgramListLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The compare window's content: a bar with the "only differences" toggle and the count of
    differing rows, above a table of the comparison's rows under a caption for each part. Differing
    rows are washed in the accent. Built again from the data after every change of the library or
    the presets. Message thread only. */
class ProgramCompareComponent : public juce::Component,
                                private juce::TableListBoxModel,
                                private data::DataChangeObserver,
                                private data::PresetDataChangeBroadcasterObserver
{
public:
    static constexpr int barHeight = 36;
    static constexpr int rowHeight = 20;

    explicit ProgramCompareComponent(application::ProgramCompareModel model);
    ~ProgramCompareComponent() override;

    /** Compares two other programs, keeping the toggle. */
    void setSubjects(application::ProgramCompareModel::Subject first, application::ProgramCompareModel::Subject second);

    const application::ProgramCompareModel& getModel() const noexcept { return model; }
    juce::ToggleButton& getOnlyDifferencesToggle() noexcept { return onlyDifferences; }
    juce::TableListBox& getTable() noexcept { return table; }
    /** The rows shown: a part's caption has an empty name. */
    int getNumRows() override;

    void paint(juce::Graphics&) override;
    void resized() override;

private:
    /** A shown line: a part's caption, or a row of the comparison. */
    struct Line
    {
        bool isCaption;
        application::ProgramComparisonRow row;
    };

    void rebuild();
    void dataChanged() override;
    void presetDataChanged() override;
    void paintRowBackground(juce::Graphics&, int rowNumber, int width, int height, bool rowIsSelected) override;
    void paintCell(juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;

    application::ProgramCompareModel model;
    ProgramListLookAndFeel tableLook;
    juce::ToggleButton onlyDifferences;
    juce::Label differenceCount;
    juce::TableListBox table{"Compare", this};
    std::vector<Line> lines;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramCompareComponent)
};
} // namespace solmira::ui
