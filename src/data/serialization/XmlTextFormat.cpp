#include "data/serialization/XmlTextFormat.h"

#include <algorithm>
#include <cstring>

namespace data
{
namespace
{
// The framework writes an element without children as <Tag/>; an empty text child makes it write
// the opening and the closing tag.
void addEmptyTextToEmptyElements(juce::XmlElement& element)
{
    if (element.getNumChildElements() == 0)
    {
        element.addTextElement({});
        return;
    }
    for (auto* child : element.getChildIterator())
        if (!child->isTextElement())
            addEmptyTextToEmptyElements(*child);
}
// True when the element nesting of a text may exceed limit (markup that is not an element may be
// counted as one, never the other way round), or when a processing instruction stands inside an
// element: the framework's parser never returns from one that is followed by text. Ours have none.
bool mustBeRefused(const juce::String& text, int limit)
{
    enum class State
    {
        content,
        openingTag,
        otherMarkup
    };
    auto state = State::content;
    juce::juce_wchar quote = 0;
    juce::juce_wchar previous = 0;
    int depth = 0;

    for (auto c = text.getCharPointer(); !c.isEmpty();)
    {
        const auto ch = c.getAndAdvance();
        switch (state)
        {
        case State::content:
            if (ch == '<')
            {
                const auto next = *c;
                if (next == '/')
                {
                    depth = std::max(0, depth - 1);
                    state = State::otherMarkup;
                }
                else if (next == '!' || next == '?')
                {
                    if (next == '?' && depth > 0)
                        return true;
                    state = State::otherMarkup;
                }
                else
                {
                    if (++depth > limit)
                        return true;
                    state = State::openingTag;
                }
            }
            break;
        case State::openingTag:
            if (quote != 0)
            {
                if (ch == quote)
                    quote = 0;
            }
            else if (ch == '"' || ch == '\'')
            {
                quote = ch;
            }
            else if (ch == '<')
            {
                return true; // not well-formed, and the parser would meet it as markup
            }
            else if (ch == '>')
            {
                if (previous == '/')
                    --depth;
                state = State::content;
            }
            break;
        case State::otherMarkup:
            if (ch == '>')
                state = State::content;
            break;
        }
        previous = ch;
    }
    return false;
}
} // namespace

juce::String XmlTextFormat::toText(const juce::XmlElement& root)
{
    juce::XmlElement copy(root);
    addEmptyTextToEmptyElements(copy);
    // The framework's default format is the written form described above.
    return copy.toString(juce::XmlElement::TextFormat());
}

juce::MemoryBlock XmlTextFormat::toTerminatedUtf8(const juce::XmlElement& root)
{
    const auto text = toText(root);
    // The UTF-8 form with its terminating NUL.
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8() + 1);
}

juce::String XmlTextFormat::decode(const void* bytes, std::size_t size)
{
    const auto* start = static_cast<const char*>(bytes);
    const auto* nul = size > 0 ? static_cast<const char*>(std::memchr(start, 0, size)) : nullptr;
    const auto length = nul != nullptr ? static_cast<std::size_t>(nul - start) : size;

    // Malformed UTF-8 is read byte by byte as Latin-1: handed to the framework's UTF-8 decoder
    // it yields a string whose walk runs past its own buffer.
    if (!juce::CharPointer_UTF8::isValidString(start, static_cast<int>(length)))
    {
        juce::String latin1;
        latin1.preallocateBytes(length * 2);
        for (std::size_t i = 0; i < length; ++i)
            latin1 += static_cast<juce::juce_wchar>(static_cast<unsigned char>(start[i]));
        return latin1;
    }
    return juce::String::fromUTF8(start, static_cast<int>(length));
}

std::unique_ptr<juce::XmlElement> XmlTextFormat::parse(const juce::String& text)
{
    if (mustBeRefused(text, maxNestingDepth))
        return nullptr;
    return juce::parseXML(text);
}
} // namespace data
