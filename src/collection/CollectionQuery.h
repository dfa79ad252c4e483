#pragma once

#include "collection/SourceKind.h"

#include <juce_core/juce_core.h>

#include <optional>

namespace solmira::collection
{
/** What to find in the collection: words that must each occur in a sound's search text, filters,
    an order and a page of the results. */
struct CollectionQuery
{
    enum class Marks
    {
        /** Every sound but the hidden ones. */
        notHidden,
        favourites,
        hidden,
        all
    };

    enum class Order
    {
        name,
        category,
        firstSeen,
        sourceCount
    };

    juce::String words;
    /** A category text, matched whole without regard to case; empty for any. */
    juce::String category;
    /** A tag the sound must carry; empty for any. */
    juce::String tag;
    Marks marks = Marks::notHidden;
    /** A kind of source the sound must have; none for any. */
    std::optional<SourceKind> sourceKind;
    Order order = Order::name;
    bool descending = false;
    int limit = 100;
    int offset = 0;
};
} // namespace solmira::collection
