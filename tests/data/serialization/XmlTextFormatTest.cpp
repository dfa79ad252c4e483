/*
 * Tests the XML text layer. It checks the exact text written for information and live-set
 * documents and how stored bytes decode back into text. It also checks which documents
 * XmlTextFormat::parse refuses, the atoi-style integer reading, and how the per-document readers
 * treat root names, missing elements and extra content. Each reader is given text and an object to
 * fill, and on refusal the object must keep its earlier values, which is why several cases preset
 * fields first.
 */
#include "data/serialization/XmlTextFormat.h"
#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/IntegerText.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"

#include <gtest/gtest.h>

namespace
{
using namespace solmira::data;

TEST(XmlTextFormatTest, ProgramInformationIsWrittenInTheStoredTextForm)
{
    ProgramInformation information;
    information.comment = "Warm pad & <bright> \"lead\"";

    // The stored form uses CRLF line ends, a blank line after the declaration and two-space
    // indentation. An empty element is written as an open and close pair, and &, <, > and the
    // double quote are written as entities.
    EXPECT_EQ(ProgramInformationXmlReaderWriter::toText(information),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "\r\n"
              "<solmira_ProgramInformation>\r\n"
              "  <Programmer></Programmer>\r\n"
              "  <Comment>Warm pad &amp; &lt;bright&gt; &quot;lead&quot;</Comment>\r\n"
              "</solmira_ProgramInformation>\r\n");
}

TEST(XmlTextFormatTest, LiveSetDocumentHoldsFourBanksOfEightNumbers)
{
    LiveSetData liveSets;
    liveSets.setEntry(0, 0, 12);
    // The arguments are bank, slot and value. Slot (0, 1) was never set and shows as 500 in the
    // text.
    liveSets.setEntry(3, 7, -3);

    const auto text = LiveSetDataXmlReaderWriter::toText(liveSets);
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<solmira_Liveset>\r\n"
                                "  <Bank>\r\n    <Data>12</Data>\r\n    <Data>500</Data>\r\n"));
    EXPECT_TRUE(text.endsWith("    <Data>-3</Data>\r\n  </Bank>\r\n</solmira_Liveset>\r\n"));
    // The lines are the declaration, a blank line and the root open tag, then four banks of an
    // open tag, eight Data lines and a close tag, then the root close tag, plus the empty piece
    // after the final newline: 45 in all.
    EXPECT_EQ(juce::StringArray::fromTokens(text, "\n", "").size(), 1 + 1 + 1 + 4 * (1 + 8 + 1) + 1 + 1);

    const auto stored = solmira::data::XmlTextFormat::toTerminatedUtf8(text);
    // The stored form is the UTF-8 bytes plus one terminating NUL.
    EXPECT_EQ(stored.getSize(), static_cast<std::size_t>(text.getNumBytesAsUTF8()) + 1);
    EXPECT_EQ(stored[stored.getSize() - 1], 0);
}

TEST(XmlTextFormatTest, DecodeStopsAtTheFirstNulAndReadsMalformedUtf8AsLatin1)
{
    struct Case
    {
        const char* label;
        std::string bytes;
        juce::String expected;
    };
    // Decoding takes bytes up to the first NUL or the given length. If they are not valid UTF-8,
    // each byte becomes one Latin-1 character, so a cut multi-byte sequence yields two characters
    // instead of an error or a read past the end.
    const Case cases[] = {
        {"terminated", std::string("<a>x</a>\0garbage", 16), "<a>x</a>"},
        {"unterminated", "<a>x</a>", "<a>x</a>"},
        {"multi-byte text", "Jos\xc3\xa9", juce::String(juce::CharPointer_UTF8("Jos\xc3\xa9"))},
        {"empty", "", ""},
        // Not UTF-8: read byte by byte as Latin-1, and nothing beyond the payload.
        {"sequence cut by the end", "ab\xe3\x81",
         juce::String("ab") + juce::String::charToString(0xe3) + juce::String::charToString(0x81)},
        {"Latin-1 text", "Jos\xe9", juce::String("Jos") + juce::String::charToString(0xe9)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(solmira::data::XmlTextFormat::decode(c.bytes.data(), c.bytes.size()), c.expected);
    }
}

TEST(XmlTextFormatTest, ParseRefusesAProcessingInstructionInsideAnElementAndStillReadsOneBeforeTheRoot)
{
    struct Case
    {
        const char* label;
        juce::String text;
        bool parsed;
    };
    // Only the two cases whose instructions and markup lie before the root parse. Every
    // instruction inside the root element makes parse return null, whatever text surrounds it.
    const Case cases[] = {
        // The framework's parser never returns from a processing instruction followed by text.
        {"between elements", "<a><b>1</b> <?xml version=\"1.0\"?> text</a>", false},
        {"after a character a tag name cannot hold",
         juce::String(juce::CharPointer_UTF8("<a><b\xc3\xbf<?xml version=\"1.0\"?> text</b></a>")), false},
        {"alone", "<a><?pi?></a>", false},
        // The declaration ends at "?>", not at a '>' in it: read otherwise, the quote of a
        // seeming tag would hide the instruction in the root.
        {"after a declaration holding a '>'", "<?xml v=\"1>\"<x \"?><r>t<?p?> u</r>", false},
        {"before the root", "<?xml version=\"1.0\"?>\r\n<a><!-- note --><b>1</b></a>", true},
        // A quote does not hide a '<' in a tag: the parser stops at the quote, not at its end.
        {"behind a quote in a broken tag", "<r><m.0 a=\"?> <?p t\"/> u</r>", false},
        {"a comment holding markup before the root", "<?xml version=\"1.0\"?><!-- a > <?b?> --><r><b>1</b></r>", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(solmira::data::XmlTextFormat::parse(c.text) != nullptr, c.parsed);
    }
}

TEST(XmlTextFormatTest, ParseRefusesDocumentsNestedDeeperThanAnyOfOurs)
{
    const auto nested = [](int depth, const juce::String& open, const juce::String& close)
    { return juce::String::repeatedString(open, depth) + juce::String::repeatedString(close, depth); };
    // Depth counts the open elements along one path, and the cases below probe exactly limit and
    // limit + 1.
    const int limit = solmira::data::XmlTextFormat::maxNestingDepth;

    struct Case
    {
        const char* label;
        juce::String text;
        bool parsed;
    };
    // Siblings close before the next one opens, so the 100 repetitions stay at depth 2. A "/>"
    // inside an attribute value does not close its tag, so limit + 1 real levels remain. In the
    // CDATA case, "</x>" closes nothing, so the root plus limit nested a elements make limit + 1
    // levels and the document is refused.
    const Case cases[] = {
        {"at the limit", nested(limit, "<a>", "</a>"), true},
        {"siblings do not add up", "<r>" + juce::String::repeatedString("<b/><c x=\"/>\"></c><!-- x -->", 100) + "</r>",
         true},
        {"one level deeper", nested(limit + 1, "<a>", "</a>"), false},
        // Deep enough to exhaust the stack of the framework's recursive parser.
        {"hostile depth", nested(1000000, "<a>", "</a>"), false},
        {"self-closing look-alikes inside attributes", nested(limit + 1, "<a x=\"/>\">", "</a>"), false},
        {"closing tags inside a CDATA section", "<r><![CDATA[ > </x> ]]>" + nested(limit, "<a>", "</a>") + "</r>",
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(solmira::data::XmlTextFormat::parse(c.text) != nullptr, c.parsed);
    }
}

TEST(XmlTextFormatTest, IntegerTextFollowsAtoi)
{
    // Parsing works like atoi. Leading whitespace and one sign are skipped, digits are read up to
    // the first other character, no digits gives 0, and values beyond the int range clamp to its
    // ends. "1e3" reads as 1 because exponents are not read.
    const std::pair<const char*, int> cases[] = {
        {"42", 42},    {"-1", -1}, {"+7", 7},  {"  \t\n 13", 13},           {"12abc", 12},
        {"abc", 0},    {"", 0},    {"- 5", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
        {"0500", 500}, {"1e3", 1},
    };
    for (const auto& [text, value] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(solmira::data::IntegerText::parse(text), value);
    }
}

TEST(XmlTextFormatTest, InformationReadersCheckTheRootAndKeepMissingTexts)
{
    struct Case
    {
        const char* label;
        const char* document;
        bool accepted;
        const char* programmer;
        const char* comment;
    };
    const char* scaleDocument = "<%s><Programmer>Ann</Programmer><Comment>Just</Comment></%s>";
    // The scale reader accepts its root under the solmira, felvane, belvarine and felvanekt
    // prefixes, matched case-sensitively. A refused root leaves both preset fields at "old".
    const Case cases[] = {
        {"own root", "solmira_TuneScaleInformation", true, "Ann", "Just"},
        {"felvane", "felvane_TuneScaleInformation", true, "Ann", "Just"},
        {"belvarine", "belvarine_TuneScaleInformation", true, "Ann", "Just"},
        {"felvane kt", "felvanekt_TuneScaleInformation", true, "Ann", "Just"},
        {"octave root", "solmira_TuneOctInformation", false, "old", "old"},
        {"case differs", "solmira_tunescaleinformation", false, "old", "old"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        TuneScaleInformation information;
        information.programmer = information.comment = "old";
        const auto text = juce::String(scaleDocument).replace("%s", c.document);
        EXPECT_EQ(TuneScaleInformationXmlReaderWriter::readText(text, information), c.accepted);
        EXPECT_EQ(information.programmer, c.programmer);
        EXPECT_EQ(information.comment, c.comment);
    }

    TuneOctInformation octave;
    octave.programmer = "kept";
    // Element names are case-sensitive, so the lowercase programmer element is ignored and "kept"
    // stays in place, while Comment is still read.
    EXPECT_TRUE(TuneOctInformationXmlReaderWriter::readText(
        "<felvane_TuneOctInformation><Comment>only</Comment><programmer>x</programmer></felvane_TuneOctInformation>",
        octave));
    EXPECT_EQ(octave.programmer, "kept");
    EXPECT_EQ(octave.comment, "only");

    ProgramInformation program;
    // An unclosed root and plain text both fail to parse.
    EXPECT_FALSE(ProgramInformationXmlReaderWriter::readText("<solmira_ProgramInformation>", program));
    EXPECT_FALSE(ProgramInformationXmlReaderWriter::readText("not xml", program));
}

TEST(XmlTextFormatTest, LiveSetReaderTakesFourBanksOfEightInDocumentOrder)
{
    // The document holds an unknown Other element, a fifth bank and a ninth Data in each bank. The
    // reader takes the first four Bank elements and the first eight Data values of each, in order.
    // Each value is bank * 100 + slot, so entry (3, 7) is 307.
    juce::String document = "<solmira_Liveset><Other/>";
    for (int bank = 0; bank < 5; ++bank)
    {
        document << "<Bank>";
        for (int slot = 0; slot < 9; ++slot)
            document << "<Data>"
                     << (bank == 1 && slot == 2   ? juce::String("abc")
                         : bank == 2 && slot == 0 ? juce::String("-1")
                                                  : juce::String(bank * 100 + slot))
                     << "</Data>";
        document << "</Bank>";
    }
    document << "</solmira_Liveset>";

    LiveSetData liveSets;
    ASSERT_TRUE(LiveSetDataXmlReaderWriter::readText(document, liveSets));
    EXPECT_EQ(liveSets.entry(0, 0), 0);
    EXPECT_EQ(liveSets.entry(0, 7), 7);
    // "abc" holds no digits, so it reads as 0 under the atoi rule.
    EXPECT_EQ(liveSets.entry(1, 2), 0);
    EXPECT_EQ(liveSets.entry(2, 0), -1);
    EXPECT_EQ(liveSets.entry(3, 7), 307);

    LiveSetData partial;
    ASSERT_TRUE(LiveSetDataXmlReaderWriter::readText(
        "<solmira_Liveset><Bank><Data>3</Data></Bank><bank><Data>9</Data></bank></solmira_Liveset>", partial));
    EXPECT_EQ(partial.entry(0, 0), 3);
    // Slots without a Data element keep emptyEntry.
    EXPECT_EQ(partial.entry(0, 1), LiveSetData::emptyEntry);
    EXPECT_EQ(partial.entry(1, 0), LiveSetData::emptyEntry) << "tags are matched exactly";

    LiveSetData untouched;
    // An empty root is accepted and changes nothing. The next root differs only in case and is
    // refused.
    EXPECT_TRUE(LiveSetDataXmlReaderWriter::readText("<solmira_Liveset/>", untouched));
    EXPECT_FALSE(LiveSetDataXmlReaderWriter::readText("<solmira_LiveSet><Bank><Data>1</Data></Bank></solmira_LiveSet>",
                                                      untouched));
    EXPECT_EQ(untouched.entry(0, 0), LiveSetData::emptyEntry);
}
} // namespace
