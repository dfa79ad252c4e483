/*
 * Describes the four columns of a user unit list and the text and colour of each cell. The slot
 * for a row is read from the unit family on every call, so cells always follow the current data.
 * Empty fields show the no-unit text. Row backgrounds and text colours come from the colour source
 * component, and without one nothing is painted.
 */
#include "ui/userunit/UserListView.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// Indexed by column id - 1.
constexpr ListColumn columnTable[] = {
    {nullptr, 48, "ProgramListNumber"},
    {"UserListColumnName", 180, "ProgramListName"},
    {"UserListColumnVersion", 80, "ProgramListCategory"},
    {"UserListColumnAPI", 80, "ProgramListCategory"},
};
constexpr ListColumns columns{columnTable};

juce::String orNoUnit(const juce::String& text)
{
    return text.isEmpty() ? juce::String(UserListView::noUnitText) : text;
}
} // namespace

UserListView::UserListView(const application::UserUnitFamily& unitFamily, const data::UserData& userData)
    : family(unitFamily)
    , data(userData)
{
}

const ListColumns& UserListView::getColumns() const
{
    return columns;
}

juce::String UserListView::cellText(int row, int columnId) const
{
    // The number column is one-based and needs no slot: row 0 shows 1.
    if (columnId == numberColumn)
        return juce::String(row + 1);
    const auto& slot = family.slotOf(data, row);
    switch (columnId)
    {
    case nameColumn:
        return orNoUnit(slot.nameText());
    case versionColumn:
        return orNoUnit(slot.unitVersionText());
    case apiColumn:
        return orNoUnit(slot.apiVersionText());
    default:
        return {};
    }
}

void UserListView::paintRowBackground(juce::Graphics& g, int row, int width, int height, bool selected,
                                      const ProgramListDropFeedback& drop)
{
    if (colourSource != nullptr)
        paintListRowBackground(g, *colourSource, row, getNumRows(), width, height, selected, drop);
}

void UserListView::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    // An unknown column id paints nothing, as does a view whose colour source isn't set.
    if (columns.find(columnId) == nullptr || colourSource == nullptr)
        return;
    g.setColour(colourSource->findColour(selected ? SolmiraColours::text : SolmiraColours::listRowText));
    columns.paintText(g, columnId, cellText(row, columnId), width, height);
}
} // namespace solmira::ui
