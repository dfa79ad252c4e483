/*
 * Checks that ProgramClipboard writes program bytes as text made of a private prefix and the
 * Base64 of the bytes. It reads back only text of exactly that form. It reports failure when the
 * text clipboard refuses the text. A scripted clipboard is installed before each test and an
 * in-process one after it, so each test sets the clipboard text directly.
 */
#include "application/ProgramClipboard.h"
#include "application/InProcessTextClipboard.h"

#include <gtest/gtest.h>

namespace
{
/** A clipboard whose content the test sets, and that can refuse to take text. */
struct ScriptedClipboard : solmira::application::TextClipboard
{
    // A refusing clipboard keeps its earlier text, which the last test checks.
    bool putText(const juce::String& newText) override
    {
        if (refuse)
            return false;
        text = newText;
        return true;
    }
    juce::String getText() override { return text; }

    juce::String text;
    bool refuse = false;
};

class ProgramClipboardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The raw pointer stays usable while ProgramClipboard owns the object, until TearDown
        // replaces it.
        auto owned = std::make_unique<ScriptedClipboard>();
        scripted = owned.get();
        solmira::application::ProgramClipboard::getInstance()->setTextClipboard(std::move(owned));
    }

    void TearDown() override
    {
        solmira::application::ProgramClipboard::getInstance()->setTextClipboard(
            std::make_unique<solmira::application::InProcessTextClipboard>());
    }

    ScriptedClipboard* scripted = nullptr;
};

TEST_F(ProgramClipboardTest, BytesComeBackExactlyUnderThePrivateFormat)
{
    auto* clipboard = solmira::application::ProgramClipboard::getInstance();
    // A zero byte and high bytes among the data, so a text path that stopped at 0 or altered
    // non-ASCII bytes would show in the comparison.
    const juce::uint8 bytes[] = {'S', 'E', 'R', 0, 0xff, 0x80, 1};
    const juce::MemoryBlock block(bytes, sizeof(bytes));

    ASSERT_TRUE(clipboard->setData(block));
    EXPECT_EQ(scripted->text, "x40718_ProgramData:" + juce::Base64::toBase64(bytes, sizeof(bytes)));
    EXPECT_TRUE(clipboard->hasData());
    juce::MemoryBlock read;
    ASSERT_TRUE(clipboard->getData(read));
    EXPECT_EQ(read, block);

    scripted->text += "\r\n";
    EXPECT_TRUE(clipboard->getData(read)) << "a line end added by another program is no harm";
    EXPECT_EQ(read, block);
}

TEST_F(ProgramClipboardTest, AnyOtherTextIsNoProgram)
{
    auto* clipboard = solmira::application::ProgramClipboard::getInstance();
    // Each text differs from a valid entry in one way: empty, no prefix, prefix without payload,
    // characters outside Base64, a payload one character short, changed case, a leading space, a
    // missing colon.
    const char* texts[] = {
        "",
        "Init Program",
        "x40718_ProgramData:",
        "x40718_ProgramData:!!!!",
        "x40718_ProgramData:QUJ",
        "X40718_PROGRAMDATA:QUJD",
        " x40718_ProgramData:QUJD",
        "x40718_ProgramDataQUJD",
    };
    const juce::MemoryBlock untouched("keep", 4);
    for (const auto* text : texts)
    {
        SCOPED_TRACE(text);
        scripted->text = text;
        // A failed read must leave the caller's block as it was, which the comparison with
        // untouched checks.
        juce::MemoryBlock block(untouched);
        EXPECT_FALSE(clipboard->hasData());
        EXPECT_FALSE(clipboard->getData(block));
        EXPECT_EQ(block, untouched);
    }
}

TEST_F(ProgramClipboardTest, AClipboardThatRefusesTheTextIsReportedAsFailure)
{
    scripted->text = "earlier";
    scripted->refuse = true;
    EXPECT_FALSE(solmira::application::ProgramClipboard::getInstance()->setData(juce::MemoryBlock("data", 4)));
    EXPECT_EQ(scripted->text, "earlier");
}
} // namespace
