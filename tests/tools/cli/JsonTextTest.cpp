#include "JsonText.h"

#include <gtest/gtest.h>

namespace
{
using solmira::cli::JsonText;

TEST(JsonText, EscapesTheBellAsJsonDoesAndLeavesAnEscapedBackslashAlone)
{
    const std::pair<juce::String, const char*> cases[] = {
        {juce::String::charToString(7), "\"\\u0007\""},
        {"\\a", "\"\\\\a\""},
        {"\\" + juce::String::charToString(7), "\"\\\\\\u0007\""},
        {"tab\there", "\"tab\\there\""},
        {"plain", "\"plain\""},
    };
    for (const auto& [text, json] : cases)
    {
        SCOPED_TRACE(json);
        EXPECT_EQ(JsonText::of(text), json);
    }
}
} // namespace
