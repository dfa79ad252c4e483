#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** One column of a list: its header, its width and the font of its painted cells. */
struct ListColumn
{
    /** The string id of the header text; nullptr for a column without a header. */
    const char* headerId;
    int width;
    /** The font library's name of the cells' font. */
    const char* font;
};

/** The columns of a list, ids 1 to size(), over a constant table that must outlive it. Every column
    is at least 20 pixels wide, visible and resizable, neither sortable nor movable. */
class ListColumns
{
public:
    static constexpr int minimumWidth = 20;
    static constexpr int propertyFlags = juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;

    template <std::size_t count>
    constexpr ListColumns(const ListColumn (&columnTable)[count]) noexcept
        : table(columnTable)
        , count((int) count)
    {
    }

    int size() const noexcept { return count; }
    /** The column of an id, or nullptr for an id outside 1 to size(). */
    const ListColumn* find(int columnId) const noexcept;
    /** The localised header text; empty for a column without one. */
    juce::String headerText(int columnId) const;

    /** Paints a cell's text in the column's font, on one line, left-aligned and vertically centred:
        from x = 12 in the first column (the row numbers), else 4 pixels in. The colour is g's. */
    void paintText(juce::Graphics& g, int columnId, const juce::String& text, int width, int height) const;

private:
    const ListColumn* table;
    int count;
};
} // namespace solmira::ui
