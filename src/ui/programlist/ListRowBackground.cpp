/*
 * Paints one row in layers: the selection wash or separator line first, then any drag feedback on
 * top of it.
 */
#include "ui/programlist/ListRowBackground.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
constexpr int insertBarHeight = 2;
} // namespace

void paintListRowBackground(juce::Graphics& g, const juce::Component& colourSource, int row, int rowCount, int width,
                            int height, bool selected, const ProgramListDropFeedback& drop)
{
    g.setColour(colourSource.findColour(SolmiraColours::listSelectedRow));
    // An unselected row gets a one-pixel line along its bottom edge, separating it from the next
    // row.
    if (selected)
        g.fillRect(0, 0, width, height);
    else
        g.fillRect(0, height - 1, width, 1);

    if (!drop.active)
        return;
    // Copy mode only highlights the hovered row and never draws an insert bar.
    if (drop.copyMode)
    {
        if (row == drop.hoveredRow)
        {
            g.setColour(colourSource.findColour(SolmiraColours::listDropTarget));
            g.fillRect(0, 0, width, height);
        }
        return;
    }
    g.setColour(colourSource.findColour(SolmiraColours::listInsertBar));
    // Gap g lies above row g, so its bar sits at that row's top; gap rowCount lies below the last
    // row, so with 5 rows gap 5 is drawn at the bottom of row 4.
    if (row == drop.insertionGap)
        g.fillRect(0, 0, width, insertBarHeight);
    else if (row == rowCount - 1 && drop.insertionGap == rowCount)
        g.fillRect(0, height - insertBarHeight, width, insertBarHeight);
}
} // namespace solmira::ui
