#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace ui
{
/** A live set entry dragged out of the live set view: [type name, live set, entry]. */
struct FavoriteDataDragItem
{
    static constexpr const char* typeName = "FavoriteDataDragItem";

    int liveSet = 0;
    int entry = 0;

    juce::var describe() const;
    /** The entry, when the description is a list of exactly the type name and two integers. */
    static std::optional<FavoriteDataDragItem> of(const juce::var& description);
};
} // namespace ui
