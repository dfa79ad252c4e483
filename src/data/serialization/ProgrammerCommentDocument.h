#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>

namespace solmira::data
{
/** The information document shared by programs and tunings: a root with a "Programmer" and a
    "Comment" child, in that order, each holding its text. */
struct ProgrammerCommentDocument
{
    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const char* rootTag, const juce::String& programmer, const juce::String& comment);

    /** False, changing nothing, when the root tag is none of acceptedRootTags. Otherwise a
        "Programmer" or "Comment" child, when present, sets its text to all of the child's text;
        a missing child leaves its text unchanged. Tags are matched exactly.
    */
    static bool read(const juce::XmlElement& root, std::initializer_list<const char*> acceptedRootTags,
                     juce::String& programmer, juce::String& comment);

    /** As read, from a document text; false when it is not XML either. A text in the written form
        of toText is read directly, any other through the XML parser, with the same result: a
        library holds a thousand of these documents, and parsing each was most of the
        time spent opening one.
    */
    static bool readText(const juce::String& text, std::initializer_list<const char*> acceptedRootTags,
                         juce::String& programmer, juce::String& comment);
};
} // namespace solmira::data
