/*
 * Both functions pass the same typeName to DragItemDescription, so codesOf() reads back what
 * describe() wrote and refuses descriptions made under another type name.
 */
#include "application/programlist/PresetDataDragItem.h"

#include "application/programlist/DragItemDescription.h"

namespace solmira::application
{
juce::var PresetDataDragItem::describe(const std::vector<int>& codes)
{
    return DragItemDescription::make(typeName, codes);
}

std::optional<std::vector<int>> PresetDataDragItem::codesOf(const juce::var& description)
{
    return DragItemDescription::read(description, typeName);
}
} // namespace solmira::application
