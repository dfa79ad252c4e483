#include "data/serialization/XmlTextWriter.h"

#include <cstring>

namespace solmira::data
{
namespace
{
constexpr const char* declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr const char* lineEnd = "\r\n";
constexpr size_t spacesPerLevel = 2;
/** Attributes that make a line longer than this go on to a new line. */
constexpr size_t lineWidth = 60;

// The characters the framework's writer copies as they are; every other one is escaped.
bool isWrittenAsIs(juce::juce_wchar c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c > 0 && c < 0x80 && std::strchr(" .,;:-()_+=?!$#@[]/|*%~{}'\\", static_cast<int>(c)) != nullptr);
}
} // namespace

XmlTextWriter::XmlTextWriter(const char* rootTag)
{
    text.reserve(256);
    text.append(declaration).append(lineEnd).append(lineEnd);
    text.append("<").append(rootTag).append(">");
    openTags.push_back(rootTag);
    openedWithoutChildren = true;
}

void XmlTextWriter::writeLineStart()
{
    text.append(lineEnd);
    text.append(openTags.size() * spacesPerLevel, ' ');
}

void XmlTextWriter::openElement(const char* tag, const std::vector<Attribute>& attributes)
{
    writeLineStart();
    text.append("<").append(tag);

    // Continuation lines line up after the tag name, as the framework's writer sets them.
    const auto continuationIndent = openTags.size() * spacesPerLevel + std::strlen(tag) + 1;
    size_t lineLength = 0;
    for (const auto& attribute : attributes)
    {
        if (lineLength > lineWidth)
        {
            text.append(lineEnd).append(continuationIndent, ' ');
            lineLength = 0;
        }
        const auto start = text.size();
        text.append(" ").append(attribute.name).append("=\"");
        writeEscaped(attribute.value, true);
        text.append("\"");
        lineLength += text.size() - start;
    }

    text.append(">");
    openTags.push_back(tag);
    openedWithoutChildren = true;
}

void XmlTextWriter::closeElement()
{
    jassert(openTags.size() > 1);
    writeClosingTag();
}

void XmlTextWriter::writeClosingTag()
{
    const auto* tag = openTags.back();
    openTags.pop_back();
    // An element without children is written with its closing tag on the same line, as if it held
    // an empty text.
    if (!openedWithoutChildren)
        writeLineStart();
    text.append("</").append(tag).append(">");
    openedWithoutChildren = false;
}

void XmlTextWriter::textElement(const char* tag, const juce::String& content)
{
    writeLineStart();
    text.append("<").append(tag).append(">");
    writeEscaped(content, false);
    text.append("</").append(tag).append(">");
    openedWithoutChildren = false;
}

void XmlTextWriter::writeEscaped(const juce::String& content, bool escapeLineEnds)
{
    for (auto p = content.getCharPointer(); !p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (isWrittenAsIs(c))
            text.push_back(static_cast<char>(c));
        else if (c == '&')
            text.append("&amp;");
        else if (c == '"')
            text.append("&quot;");
        else if (c == '>')
            text.append("&gt;");
        else if (c == '<')
            text.append("&lt;");
        else if ((c == '\n' || c == '\r') && !escapeLineEnds)
            text.push_back(static_cast<char>(c));
        else
            text.append("&#").append(std::to_string(static_cast<juce::uint32>(c))).append(";");
    }
}

juce::String XmlTextWriter::toText()
{
    while (!openTags.empty())
        writeClosingTag();
    text.append(lineEnd);
    return juce::String::fromUTF8(text.data(), static_cast<int>(text.size()));
}
} // namespace solmira::data
