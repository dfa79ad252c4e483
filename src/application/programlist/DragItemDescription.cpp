/*
 * make() and read() write and read the same layout, [typeName, [numbers]].
 */
#include "application/programlist/DragItemDescription.h"

namespace solmira::application
{
juce::var DragItemDescription::make(const char* typeName, const std::vector<int>& numbers)
{
    juce::Array<juce::var> list;
    for (const auto number : numbers)
        list.add(number);
    return juce::Array<juce::var>{juce::var(typeName), juce::var(list)};
}

std::optional<std::vector<int>> DragItemDescription::read(const juce::var& description, const char* typeName)
{
    const auto* elements = description.getArray();
    // Elements after the second are ignored.
    if (elements == nullptr || elements->size() <= 1)
        return std::nullopt;
    const auto& type = elements->getReference(0);
    const auto* list = elements->getReference(1).getArray();
    // The first element has to be a string equal to typeName, and the second has to be an array.
    if (!type.isString() || type.toString() != typeName || list == nullptr)
        return std::nullopt;
    std::vector<int> numbers;
    numbers.reserve((std::size_t) list->size());
    // Each element gives one number, in order, through var's int conversion.
    for (const auto& number : *list)
        numbers.push_back((int) number);
    return numbers;
}
} // namespace solmira::application
