/*
 * Turns dragged program rows into a drag description tagged with typeName, and reads them back,
 * both through DragItemDescription.
 */
#include "application/programlist/ProgramListDragItem.h"

#include "application/programlist/DragItemDescription.h"

namespace solmira::application
{
juce::var ProgramListDragItem::describe(const std::vector<int>& rows)
{
    return DragItemDescription::make(typeName, rows);
}

std::optional<std::vector<int>> ProgramListDragItem::rowsOf(const juce::var& description)
{
    return DragItemDescription::read(description, typeName);
}
} // namespace solmira::application
