/*
 * Looks up columns by their 1-based id in the borrowed table, turns a column's header string id
 * into localised text, and paints cell text in the column's font.
 */
#include "ui/programlist/ListColumns.h"

#include "localisation/LocalisationTable.h"
#include "ui/lookandfeel/FontLibrary.h"

namespace solmira::ui
{
namespace
{
constexpr int numberTextX = 12;
constexpr int cellTextInset = 4;
} // namespace

const ListColumn* ListColumns::find(int columnId) const noexcept
{
    // Ids are 1-based, so id 1 is table[0] and id count is the last entry; 0, negatives and ids
    // past count give nullptr.
    return columnId >= 1 && columnId <= count ? &table[columnId - 1] : nullptr;
}

juce::String ListColumns::headerText(int columnId) const
{
    const auto* column = find(columnId);
    return column != nullptr && column->headerId != nullptr ? localisation::getLocalisedString(column->headerId)
                                                            : juce::String();
}

void ListColumns::paintText(juce::Graphics& g, int columnId, const juce::String& text, int width, int height) const
{
    const auto* column = find(columnId);
    if (column == nullptr)
        return;
    g.setFont(FontLibrary::getInstance()->getFont(column->font));
    // The text box shrinks by the same x it starts at, so it still ends at the cell's right edge.
    const auto x = columnId == 1 ? numberTextX : cellTextInset;
    g.drawText(text, x, 0, width - x, height, juce::Justification::centredLeft, false);
}
} // namespace solmira::ui
