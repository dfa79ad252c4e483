/*
 * Checks that ProgrammerCommentDocument::readText agrees with the parser path. readText takes a
 * document string and fills the programmer and comment texts. The parser path builds an XML tree
 * with XmlTextFormat::parse and then calls ProgrammerCommentDocument::read. Documents written by
 * toText go through both paths for each character from 1 to 255 and for some edge texts.
 * Hand-edited contents and structural variants of a written document are compared the same way.
 * The comparison covers the accept flag and both texts, so outputs left untouched by a rejection
 * must match too.
 */
#include "data/serialization/ProgrammerCommentDocument.h"
#include "data/serialization/XmlTextFormat.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::ProgrammerCommentDocument;
using solmira::data::XmlTextFormat;

// The two accepted root element names, passed to both readers.
const std::initializer_list<const char*> roots = {"solmira_TuneScaleInformation", "felvane_TuneScaleInformation"};

struct Outcome
{
    bool accepted = false;
    // Both texts start as "old", so a read that leaves them unchanged shows the same value on both
    // sides.
    juce::String programmer = "old";
    juce::String comment = "old";
};

Outcome readText(const juce::String& text)
{
    Outcome outcome;
    outcome.accepted = ProgrammerCommentDocument::readText(text, roots, outcome.programmer, outcome.comment);
    return outcome;
}

// What the XML parser makes of the text: readText must give the same, however it reads.
Outcome parsed(const juce::String& text)
{
    Outcome outcome;
    const auto root = XmlTextFormat::parse(text);
    // A failed parse counts as rejection, with the texts still "old".
    outcome.accepted =
        root != nullptr && ProgrammerCommentDocument::read(*root, roots, outcome.programmer, outcome.comment);
    return outcome;
}

void expectSameAsParsed(const juce::String& text)
{
    const auto direct = readText(text);
    const auto expected = parsed(text);
    EXPECT_EQ(direct.accepted, expected.accepted);
    EXPECT_EQ(direct.programmer, expected.programmer);
    EXPECT_EQ(direct.comment, expected.comment);
}

TEST(ProgrammerCommentDocumentTest, WrittenDocumentsReadBackAsTheParserReadsThem)
{
    for (juce::juce_wchar c = 1; c < 0x100; ++c)
    {
        SCOPED_TRACE(static_cast<int>(c));
        const auto alone = juce::String::charToString(c);
        // The comment wraps the character in x and y, so a blank or line-end character is not the
        // whole text.
        expectSameAsParsed(ProgrammerCommentDocument::toText("solmira_TuneScaleInformation", alone, "x" + alone + "y"));
    }
    // Empty, blanks only, mixed line ends, multibyte characters, an ideographic space and a
    // 400-character text.
    const juce::String texts[] = {"",
                                  " ",
                                  "\r\n",
                                  "a\rb\r\nc\n\rd",
                                  juce::String::fromUTF8("J\xc3\xbcrgen \xf0\x9f\x8e\xb9"),
                                  juce::String::charToString(0x3000),
                                  juce::String::repeatedString("long text ", 40)};
    for (const auto& text : texts)
    {
        SCOPED_TRACE(text);
        const auto document = ProgrammerCommentDocument::toText("felvane_TuneScaleInformation", text, text);
        expectSameAsParsed(document);
        // Beyond matching the parser, each of these written documents must be accepted.
        EXPECT_TRUE(readText(document).accepted);
    }
    // An ampersand written by toText must read back unescaped.
    EXPECT_EQ(readText(ProgrammerCommentDocument::toText("felvane_TuneScaleInformation", "a & b", "")).programmer,
              "a & b");
}

// Contents that other writers may put between the tags, in an otherwise written document.
TEST(ProgrammerCommentDocumentTest, OtherContentsReadAsTheParserReadsThem)
{
    // Valid and malformed character references, code points out of range or in the surrogate
    // range, stray ampersands, comments, CDATA and embedded markup.
    const char* contents[] = {
        "&AMP;",       "&apos;",  "&#x41;", "&#0;",       "&#1114111;",   "&#1114112;", "&#55296;",    "&#0065;",
        "&#12345678;", "&#;",     "&# 1;",  "&bogus;",    "& alone",      "a&#9;b",     "&#9;",        "&#32;&#10;",
        "  ",          " \t\r\n", "\r",     "\xc3\xa9",   "\xe3\x80\x80", "x&#12288;",  "<!-- c -->x", "<![CDATA[y]]>",
        "a>b",         "]]>",     "a<b/>c", "&lt;b/&gt;", "&#60;b/>",     "tail &",     "&#1",
    };
    const auto document = ProgrammerCommentDocument::toText("solmira_TuneScaleInformation", "PROGRAMMER", "COMMENT");
    for (const auto* content : contents)
    {
        SCOPED_TRACE(content);
        const auto raw = juce::String::fromUTF8(content);
        // Each content replaces the placeholder in the programmer element and then, separately, in
        // the comment element.
        expectSameAsParsed(document.replace("PROGRAMMER", raw));
        expectSameAsParsed(document.replace("COMMENT", raw));
    }

    // Variants: a foreign root name, a missing line end before the closing tag, a trimmed end, a
    // trailing blank, a blank before the comment element, no comment element, a lowercase element
    // name, LF line ends, and a document cut by 20 characters.
    const juce::String variants[] = {
        document.replace("solmira_Tune", "other_Tune"),
        document.replace("\r\n</solmira", "</solmira"),
        document.trimEnd(),
        document + " ",
        document.replace("<Comment>", " <Comment>"),
        document.replace("<Comment>COMMENT</Comment>", ""),
        document.replace("Programmer>", "programmer>"),
        document.replace("\r\n", "\n"),
        document.substring(0, document.length() - 20),
    };
    for (const auto& variant : variants)
    {
        SCOPED_TRACE(variant);
        expectSameAsParsed(variant);
    }
}
} // namespace
