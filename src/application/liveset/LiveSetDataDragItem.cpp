/*
 * Turns a dragged live set entry into a three-element var array for use as a drag description, and
 * turns such an array back into the entry. of() rejects any value whose size, type name or field
 * types do not match.
 */
#include "application/liveset/LiveSetDataDragItem.h"

namespace solmira::application
{
juce::var LiveSetDataDragItem::describe() const
{
    return juce::Array<juce::var>{juce::var(typeName), juce::var(liveSet), juce::var(entry)};
}

std::optional<LiveSetDataDragItem> LiveSetDataDragItem::of(const juce::var& description)
{
    const auto* elements = description.getArray();
    if (elements == nullptr || elements->size() != 3)
        return std::nullopt;
    const auto& type = elements->getReference(0);
    const auto& liveSet = elements->getReference(1);
    const auto& entry = elements->getReference(2);
    // isInt() is false for doubles and 64-bit values, so [typeName, 2, 5] gives {2, 5} but
    // [typeName, 2.0, 5] gives nullopt.
    if (!type.isString() || type.toString() != typeName || !liveSet.isInt() || !entry.isInt())
        return std::nullopt;
    return LiveSetDataDragItem{(int) liveSet, (int) entry};
}
} // namespace solmira::application
