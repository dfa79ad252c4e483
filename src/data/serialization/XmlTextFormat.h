#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace solmira::data
{
/** The text form of the system's small XML documents, and the way they are read back.

    Written form: the declaration <?xml version="1.0" encoding="UTF-8"?>, an empty line, the root
    with its children indented by two spaces per level, line width 60, CR LF after every line. An
    element without content is written with an opening and a closing tag, never as <Tag/>.
*/
struct XmlTextFormat
{
    /** The document text of the element in the written form. */
    static juce::String toText(const juce::XmlElement& root);

    /** A document text followed by one NUL byte, as stored in a serialized section. */
    static juce::MemoryBlock toTerminatedUtf8(const juce::String& documentText);

    /** Decodes stored bytes as UTF-8 (as Latin-1 when they are not valid UTF-8) up to the first NUL
        or the end; never reads past size. */
    static juce::String decode(const void* bytes, std::size_t size);

    /** Parses a document; nullptr when the text is not well-formed XML or nests its elements deeper
        than maxNestingDepth (the framework's parser recurses once per level, so an untrusted
        document must not choose the depth), or holds a processing instruction inside an element. Line ends inside a
       text read as LF, as in any XML parser; a text of white space only reads as empty, as the framework's parser drops
       it.
    */
    static std::unique_ptr<juce::XmlElement> parse(const juce::String& text);

    /** Far beyond the three levels of any document of this system. */
    static constexpr int maxNestingDepth = 32;
};
} // namespace solmira::data
