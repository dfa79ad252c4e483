#include "application/programlist/PresetDataDragItem.h"

#include "application/programlist/DragItemDescription.h"

namespace ui
{
juce::var PresetDataDragItem::describe(const std::vector<int>& codes)
{
    return DragItemDescription::make(typeName, codes);
}

std::optional<std::vector<int>> PresetDataDragItem::codesOf(const juce::var& description)
{
    return DragItemDescription::read(description, typeName);
}
} // namespace ui
