/*
 * Wraps dragged rows into a description tagged with typeName and reads them back, returning the
 * optional that DragItemDescription::read gives.
 */
#include "application/userunit/UserListDragItem.h"

#include "application/programlist/DragItemDescription.h"

namespace solmira::application
{
juce::var UserListDragItem::describe(const std::vector<int>& rows)
{
    return DragItemDescription::make(typeName, rows);
}

std::optional<std::vector<int>> UserListDragItem::rowsOf(const juce::var& description)
{
    return DragItemDescription::read(description, typeName);
}
} // namespace solmira::application
