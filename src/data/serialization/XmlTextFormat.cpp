#include "data/serialization/XmlTextFormat.h"

#include <algorithm>
#include <cstring>

namespace solmira::data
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
// counted as one, never the other way round), when a processing instruction follows the first
// element (the framework's parser never returns from one inside an element that is followed by
// text; ours have none but the declaration), or when an opening tag holds a '<', quoted or not
// (never well-formed, and the parser reads it otherwise than a quote would). Comments, CDATA
// sections and processing instructions end where the framework ends them.
bool mustBeRefused(const juce::String& text, int limit)
{
    enum class State
    {
        content,
        openingTag,
        closingTagOrDeclaration, // ends at '>'
        comment,                 // ends at "-->"
        cdata,                   // ends at "]]>"
        processingInstruction    // ends at "?>"
    };
    auto state = State::content;
    juce::juce_wchar quote = 0;
    juce::juce_wchar previous = 0;
    juce::juce_wchar beforePrevious = 0;
    int depth = 0;
    bool elementSeen = false;

    for (auto c = text.getCharPointer(); !c.isEmpty();)
    {
        const auto ch = c.getAndAdvance();
        switch (state)
        {
        case State::content:
            if (ch == '<')
            {
                if (*c == '/')
                {
                    depth = std::max(0, depth - 1);
                    state = State::closingTagOrDeclaration;
                }
                else if (*c == '?')
                {
                    if (elementSeen)
                        return true;
                    ++c;
                    state = State::processingInstruction;
                }
                else if (c.compareUpTo(juce::CharPointer_ASCII("!--"), 3) == 0)
                {
                    c += 3;
                    state = State::comment;
                }
                else if (c.compareUpTo(juce::CharPointer_ASCII("![CDATA["), 8) == 0)
                {
                    c += 8;
                    state = State::cdata;
                }
                else if (*c == '!')
                {
                    state = State::closingTagOrDeclaration;
                }
                else
                {
                    elementSeen = true;
                    if (++depth > limit)
                        return true;
                    state = State::openingTag;
                }
                beforePrevious = previous = 0;
                continue;
            }
            break;
        case State::openingTag:
            if (ch == '<')
                return true;
            if (quote != 0)
            {
                if (ch == quote)
                    quote = 0;
            }
            else if (ch == '"' || ch == '\'')
            {
                quote = ch;
            }
            else if (ch == '>')
            {
                if (previous == '/')
                    --depth;
                state = State::content;
            }
            break;
        case State::closingTagOrDeclaration:
            if (ch == '>')
                state = State::content;
            break;
        case State::comment:
            if (ch == '>' && previous == '-' && beforePrevious == '-')
                state = State::content;
            break;
        case State::cdata:
            if (ch == '>' && previous == ']' && beforePrevious == ']')
                state = State::content;
            break;
        case State::processingInstruction:
            if (ch == '>' && previous == '?')
                state = State::content;
            break;
        }
        beforePrevious = previous;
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

juce::MemoryBlock XmlTextFormat::toTerminatedUtf8(const juce::String& documentText)
{
    // The UTF-8 form with its terminating NUL.
    return juce::MemoryBlock(documentText.toRawUTF8(), documentText.getNumBytesAsUTF8() + 1);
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
} // namespace solmira::data
