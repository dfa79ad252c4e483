/*
 * Checks that FileExtensionChecker replaces, adds or lowercases a file's last extension. Giving
 * the extension with or without its dot must give the same result, and only the last dot counts,
 * so inner dots stay.
 */
#include "file/FileExtensionChecker.h"

#include <gtest/gtest.h>

namespace
{
TEST(FileExtensionChecker, ForcesItsExtensionWithOrWithoutTheLeadingDot)
{
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory);
    const struct
    {
        const char* given;
        const char* expected;
    } cases[] = {
        {"a.txt", "a.smralib"},         {"a", "a.smralib"},
        {"a.smralib", "a.smralib"},     {"my.old.lib.SMRALIB", "my.old.lib.smralib"},
        {"Bänke 2", "Bänke 2.smralib"},
    };

    for (const auto* extension : {"smralib", ".smralib"})
    {
        const solmira::file::FileExtensionChecker checker(extension);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(juce::String(extension) + " " + c.given);
            // Names go through fromUTF8 so the umlaut in the last case reaches juce as one
            // character.
            const auto result = checker.withExtension(folder.getChildFile(juce::String::fromUTF8(c.given)));
            EXPECT_EQ(result, folder.getChildFile(juce::String::fromUTF8(c.expected)));
        }
    }
}
} // namespace
