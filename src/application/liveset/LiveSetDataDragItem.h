#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace solmira::application
{
/** A live set entry dragged out of the live set view: [type name, live set, entry]. */
struct LiveSetDataDragItem
{
    static constexpr const char* typeName = "LiveSetDataDragItem";

    int liveSet = 0;
    int entry = 0;

    juce::var describe() const;
    /** The entry, when the description is a list of exactly the type name and two integers. */
    static std::optional<LiveSetDataDragItem> of(const juce::var& description);
};
} // namespace solmira::application
