/*
 * Checks that XmlTextWriter, which writes elements in order through openElement, textElement and
 * closeElement, gives text identical to XmlTextFormat::toText of the matching juce::XmlElement
 * tree. treeText and writerText build the same two-child document both ways, so each test compares
 * the strings directly. The cases cover characters 1 to 0xff plus chosen code points up to
 * 0x10ffff, line breaks and long texts, nested and empty elements, elements still open at toText,
 * and attribute lists that wrap past the line width.
 */
#include "data/serialization/XmlTextWriter.h"
#include "data/serialization/XmlTextFormat.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::XmlTextFormat;
using solmira::data::XmlTextWriter;

// The written form of an element tree, by the framework's writer: what XmlTextWriter must equal.
juce::String treeText(const char* root, const juce::String& first, const juce::String& second)
{
    juce::XmlElement element(root);
    element.createNewChildElement("First")->addTextElement(first);
    element.createNewChildElement("Second")->addTextElement(second);
    return XmlTextFormat::toText(element);
}

juce::String writerText(const char* root, const juce::String& first, const juce::String& second)
{
    XmlTextWriter writer(root);
    writer.textElement("First", first);
    writer.textElement("Second", second);
    return writer.toText();
}

TEST(XmlTextWriterTest, EveryCharacterIsWrittenAsTheFrameworkWritesIt)
{
    std::vector<juce::juce_wchar> characters;
    for (juce::juce_wchar c = 1; c < 0x100; ++c)
        characters.push_back(c);
    // These code points lie past Latin-1: some inside the BMP, the replacement character, the last
    // BMP code point, and ones that need four UTF-8 bytes, up to the highest.
    for (const juce::juce_wchar c : {0x3042, 0xfffd, 0xffff, 0x10000, 0x1f3b9, 0x10ffff})
        characters.push_back(c);

    for (const auto c : characters)
    {
        SCOPED_TRACE(static_cast<int>(c));
        const auto alone = juce::String::charToString(c);
        // Each character is written alone and also next to letters, a space and a copy of itself,
        // so escaping at the start, middle and end of a text is compared.
        const auto inText = "a" + alone + "b " + alone + alone;
        EXPECT_EQ(writerText("root", alone, inText), treeText("root", alone, inText));
    }

    // Covers an empty text, a space-only text, each line-ending style, and a 205-character text
    // past any line width.
    const juce::String texts[] = {"", " ", "line one\r\nline two\nthree\r",
                                  juce::String::repeatedString("sixty characters are no limit for texts ", 5)};
    for (const auto& text : texts)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(writerText("solmira_ProgramInformation", text, ""), treeText("solmira_ProgramInformation", text, ""));
    }
}

TEST(XmlTextWriterTest, NestedAndEmptyElementsAreIndentedAsInTheTree)
{
    juce::XmlElement tree("root");
    auto* bank = tree.createNewChildElement("Bank");
    bank->createNewChildElement("Data")->addTextElement("1");
    bank->createNewChildElement("Inner")->createNewChildElement("Data")->addTextElement("-2");
    tree.createNewChildElement("Empty");
    tree.createNewChildElement("Last")->addTextElement("x");

    XmlTextWriter writer("root");
    writer.openElement("Bank");
    writer.textElement("Data", "1");
    writer.openElement("Inner");
    writer.textElement("Data", "-2");
    writer.closeElement();
    writer.closeElement();
    writer.openElement("Empty");
    writer.closeElement();
    writer.textElement("Last", "x");
    EXPECT_EQ(writer.toText(), XmlTextFormat::toText(tree));

    XmlTextWriter open("root");
    open.openElement("Bank");
    open.openElement("Inner");
    open.textElement("Data", "3");
    juce::XmlElement openTree("root");
    openTree.createNewChildElement("Bank")
        ->createNewChildElement("Inner")
        ->createNewChildElement("Data")
        ->addTextElement("3");
    EXPECT_EQ(open.toText(), XmlTextFormat::toText(openTree)) << "toText closes what is still open";

    // A root with no children must match too.
    EXPECT_EQ(XmlTextWriter("root").toText(), XmlTextFormat::toText(juce::XmlElement("root")));
}
TEST(XmlTextWriterTest, AttributesGoOnToNewLinesPastTheLineWidthAsInTheTree)
{
    const std::vector<XmlTextWriter::Attribute> attributes = {
        {"NumLivesetData", "1"},
        {"NumProgramData", "500"},
        {"NumPresetInformation", "0"},
        {"NumTuneScaleData", "6"},
        {"Long", juce::String::repeatedString("x", 70)},
        {"Escaped", "a\r\nb & \"c\" <d>\t"},
        {"Last", ""},
    };
    // Every prefix of the list is checked, from no attributes to all seven. This compares the
    // wrapping at each length of the tag, including the 70-character value and the one holding CR,
    // LF, a tab, an ampersand, quotes and angle brackets.
    for (size_t count = 0; count <= attributes.size(); ++count)
    {
        SCOPED_TRACE(count);
        const std::vector<XmlTextWriter::Attribute> some(attributes.begin(),
                                                         attributes.begin() + static_cast<std::ptrdiff_t>(count));
        juce::XmlElement tree("Root");
        auto* contents = tree.createNewChildElement("Contents");
        for (const auto& attribute : some)
            contents->setAttribute(attribute.name, attribute.value);
        contents->createNewChildElement("File")->addTextElement("a.bin");

        XmlTextWriter writer("Root");
        writer.openElement("Contents", some);
        writer.textElement("File", "a.bin");
        EXPECT_EQ(writer.toText(), XmlTextFormat::toText(tree));
    }
}
} // namespace
