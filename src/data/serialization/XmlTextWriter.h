#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace solmira::data
{
/** Writes a document in the system's XML text format element by element, without building an
    element tree: a library holds a thousand information documents, and building a tree for
    each was a large part of saving one. The text equals that of XmlTextFormat::toText for the same elements.

    Elements hold either child elements or one text. Tags and attribute names must outlive the
    writer (they are string literals). Calling order: construct with the root tag, any number of
    openElement, textElement and closeElement, then toText.
*/
class XmlTextWriter
{
public:
    /** Starts the document: the declaration and the opening tag of the root. */
    explicit XmlTextWriter(const char* rootTag);

    struct Attribute
    {
        const char* name;
        juce::String value;
    };

    /** Opens a child of the innermost open element, with its attributes in the given order;
        closeElement closes it. */
    void openElement(const char* tag, const std::vector<Attribute>& attributes = {});
    void closeElement();

    /** Writes a child of the innermost open element that holds the text, escaped as the
        framework's writer escapes it. */
    void textElement(const char* tag, const juce::String& text);

    /** Closes the elements still open, the root last, and returns the document. */
    juce::String toText();

private:
    void writeLineStart();
    void writeClosingTag();
    void writeEscaped(const juce::String& text, bool escapeLineEnds);

    std::string text;
    std::vector<const char*> openTags;
    bool openedWithoutChildren = false;

    JUCE_DECLARE_NON_COPYABLE(XmlTextWriter)
};
} // namespace solmira::data
