#include "ui/userunit/UserListView.h"

#include "localisation/CQTVResource.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace x40718_ui
{
namespace
{
struct Column
{
    const char* headerId; // nullptr: no header text
    int width;
    const char* font;
};

// Indexed by column id - 1.
constexpr Column columns[] = {
    {nullptr, 48, "ProgramListNumber"},
    {"UserListColumnName", 180, "ProgramListName"},
    {"UserListColumnVersion", 80, "ProgramListCategory"},
    {"UserListColumnAPI", 80, "ProgramListCategory"},
};

const Column* columnOf(int columnId)
{
    return columnId >= 1 && columnId <= (int) std::size(columns) ? &columns[columnId - 1] : nullptr;
}

constexpr int numberTextX = 12;
constexpr int cellTextInset = 4;

juce::String orNoUnit(const juce::String& text)
{
    return text.isEmpty() ? juce::String(UserListView::noUnitText) : text;
}
} // namespace

UserListView::UserListView(const UserUnitFamily& unitFamily, const x40718_data::UserData& userData)
    : family(unitFamily)
    , data(userData)
{
}

juce::String UserListView::getColumnHeaderText(int columnId) const
{
    const auto* column = columnOf(columnId);
    return column != nullptr && column->headerId != nullptr ? getLocalisedString(column->headerId) : juce::String();
}

int UserListView::getColumnWidth(int columnId) const
{
    const auto* column = columnOf(columnId);
    return column != nullptr ? column->width : 0;
}

int UserListView::getColumnPropertyFlags(int) const
{
    return juce::TableHeaderComponent::visible | juce::TableHeaderComponent::resizable;
}

juce::String UserListView::cellText(int row, int columnId) const
{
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
                                      const ui::ProgramListDropFeedback& drop)
{
    if (colourSource != nullptr)
        ui::paintListRowBackground(g, *colourSource, row, getNumRows(), width, height, selected, drop);
}

void UserListView::paintCell(juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    const auto* column = columnOf(columnId);
    if (column == nullptr || colourSource == nullptr)
        return;
    g.setColour(colourSource->findColour(selected ? SolmiraColours::text : SolmiraColours::listRowText));
    g.setFont(ui::FontLibrary::getInstance()->getFont(column->font));
    const auto x = columnId == numberColumn ? numberTextX : cellTextInset;
    g.drawText(cellText(row, columnId), x, 0, width - x, height, juce::Justification::centredLeft, false);
}
} // namespace x40718_ui
