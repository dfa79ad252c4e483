#pragma once

#include "application/programlist/ProgramListViewState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The program list's column headers: a click sorts the view by the column (again: descending, a
    third time: slot order) through ProgramListViewState, and the sorted column shows its arrow. */
class ProgramListHeader : public juce::TableHeaderComponent, private application::ProgramListViewStateListener
{
public:
    ProgramListHeader();
    ~ProgramListHeader() override;

    void columnClicked(int columnId, const juce::ModifierKeys& mods) override;

private:
    void programListViewChanged() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListHeader)
};
} // namespace solmira::ui
