/*
 * Turns a var tree into indented plain text. render walks the top object. For each property,
 * renderObject chooses a table, a list of marked items, a nested object under a heading, or a
 * "name: value" line, and it recurses with a deeper indent. A table takes its columns from its
 * first row and sizes each column to its widest cell or header. scalarText flattens every other
 * value, joining array items with spaces.
 */
#include "TextRenderer.h"

namespace solmira::cli
{
namespace
{
constexpr const char* emptyText = "---";
constexpr int columnGap = 2;
constexpr const char* itemMark = "  - ";

juce::String scalarText(const juce::var& value)
{
    // A void value prints as "---".
    if (value.isVoid())
        return emptyText;
    if (auto* list = value.getArray())
    {
        juce::StringArray words;
        for (const auto& item : *list)
            words.add(scalarText(item));
        return words.joinIntoString(" ");
    }
    return value.toString();
}

bool isFlatRecord(const juce::var& value)
{
    auto* record = value.getDynamicObject();
    if (record == nullptr)
        return false;
    // A record is flat when none of its values is an object or an array; an object with no
    // properties counts as flat.
    for (const auto& property : record->getProperties())
        if (property.value.getDynamicObject() != nullptr || property.value.isArray())
            return false;
    return true;
}

bool isTable(const juce::var& value)
{
    auto* list = value.getArray();
    // An empty list is not a table. It falls through to the "name: value" branch and prints with
    // nothing after the colon.
    if (list == nullptr || list->isEmpty())
        return false;
    for (const auto& item : *list)
        if (!isFlatRecord(item))
            return false;
    return true;
}

void renderTable(const juce::Array<juce::var>& rows, const juce::String& indent, juce::String& text)
{
    // Columns come from the first row only. A later row that lacks one of them prints "---" there,
    // and a property that only a later row has is not shown.
    const auto& firstColumns = rows.getReference(0).getDynamicObject()->getProperties();
    juce::Array<juce::Identifier> columns;
    juce::Array<int> widths;
    for (const auto& property : firstColumns)
    {
        columns.add(property.name);
        widths.add(property.name.toString().length());
    }
    for (const auto& row : rows)
        for (int c = 0; c < columns.size(); ++c)
            widths.set(c, juce::jmax(widths[c], scalarText(row[columns[c]]).length()));

    const auto line = [&](auto cellOf)
    {
        juce::String result = indent;
        for (int c = 0; c < columns.size(); ++c)
            result << (c + 1 < columns.size() ? cellOf(c).paddedRight(' ', widths[c] + columnGap) : cellOf(c));
        text << result.trimEnd() << "\n";
    };
    line([&](int c) { return columns[c].toString(); });
    for (const auto& row : rows)
        line([&](int c) { return scalarText(row[columns[c]]); });
}

void renderObject(juce::DynamicObject& object, const juce::String& indent, juce::String& text)
{
    for (const auto& property : object.getProperties())
    {
        const auto name = property.name.toString();
        const auto& value = property.value;
        if (isTable(value))
        {
            text << indent << name << ":\n";
            renderTable(*value.getArray(), indent + "  ", text);
        }
        else if (auto* list = value.getArray(); list != nullptr && !list->isEmpty() && !list->getFirst().isArray() &&
                                                list->getFirst().getDynamicObject() != nullptr)
        {
            // One heading, then each item's lines with the item's first line marked.
            text << indent << name << ":\n";
            // Each item is rendered four columns deeper. Its first line then loses that indent and
            // gets the item mark, which is also four characters wide, so the item's later lines
            // line up under its first.
            const juce::String itemIndent = indent + "    ";
            for (const auto& item : *list)
            {
                juce::String itemText;
                renderObject(*item.getDynamicObject(), itemIndent, itemText);
                text << indent << itemMark << itemText.substring(itemIndent.length());
            }
        }
        else if (auto* child = value.getDynamicObject())
        {
            text << indent << name << ":\n";
            renderObject(*child, indent + "  ", text);
        }
        else
        {
            // Every other value, nested lists included, is flattened onto one line.
            text << indent << name << ": " << scalarText(value) << "\n";
        }
    }
}
} // namespace

juce::String TextRenderer::render(const juce::var& description)
{
    juce::String text;
    // A description that is not an object renders as empty text.
    if (auto* object = description.getDynamicObject())
        renderObject(*object, {}, text);
    return text;
}
} // namespace solmira::cli
