#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** While a drag hovers over a list: what the rows show of where it would land. */
struct ProgramListDropFeedback
{
    bool active = false;
    /** Copy onto the hovered row (a preset drag, or a Ctrl drag of rows), else insert at the gap. */
    bool copyMode = false;
    int hoveredRow = -1;
    int insertionGap = -1;
};

/** The background of row of a list of rowCount rows, as the program list and the user unit lists
    draw it: a wash over a selected row, a line under the others, then the drag feedback (the row a
    copy lands on, or the bar where an insert goes). Colours come from colourSource's look. */
void paintListRowBackground(juce::Graphics&, const juce::Component& colourSource, int row, int rowCount, int width,
                            int height, bool selected, const ProgramListDropFeedback&);
} // namespace solmira::ui
