/*
 * Exercises the named fonts of the font library and the look and feel built on them. SetUp deletes
 * any existing library, so each test starts from a fresh registration. One test sizes the list
 * fonts from the stored row height through the preferences updater. Another checks lookups of
 * unknown names and a repeated registration. The last checks that labels take the library font and
 * that menu bar items widen only where a caption does not fit.
 */
#include "ui/lookandfeel/FontLibrary.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataUpdater.h"
#include "support/TestSettingsFolder.h"
#include "ui/lookandfeel/DefaultLookAndFeel.h"

#include <gtest/gtest.h>

namespace
{
class FontLibraryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // getInstanceWithoutCreating gives null when no library exists yet, and deleting a null
        // pointer does nothing.
        delete solmira::ui::FontLibrary::getInstanceWithoutCreating();
        solmira::ui::setUpFontLibrary();
        solmira::ui::registerFonts();
    }

    // Height of a library font by name, after any resizing the test has applied.
    static float heightOf(const char* name)
    {
        return solmira::ui::FontLibrary::getInstance()->getFont(name).getHeight();
    }
};

TEST_F(FontLibraryTest, ListFontsFollowTheRowHeight)
{
    solmira::test::TestSettingsFolder settings;
    // Connects the list font setter to the updater for this test. It is cleared again before the
    // test ends.
    solmira::preferences::PreferencesDataUpdater::setListFontSizer(solmira::ui::setListFontHeight);
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    // Rows of 25, 40 and 20 give fonts of 15, 24 and 12 points, 0.6 of the row each time. The
    // heights go up and then down, so a size left from an earlier step cannot pass.
    for (const auto& [rowHeight, points] : {std::pair{25, 15.0f}, std::pair{40, 24.0f}, std::pair{20, 12.0f}})
    {
        SCOPED_TRACE(rowHeight);
        preferences->setInt(solmira::preferences::PreferenceKeys::programListHeight, rowHeight);
        solmira::preferences::PreferencesDataUpdater().applyListFonts();
        for (const auto* name :
             {"ProgramListNumber", "ProgramListName", "ProgramListScaleSet", "PresetListItemProgram"})
            EXPECT_EQ(heightOf(name), points) << name;
    }
    // A font outside the list group keeps its 16 points whatever the row height.
    EXPECT_EQ(heightOf("FavoriteDisplayName"), 16.0f) << "not a list font";
    solmira::preferences::PreferencesDataUpdater::setListFontSizer({});
    // Deleted while the test settings folder still exists.
    delete preferences;
}

TEST_F(FontLibraryTest, UnknownNamesPrintTheirLineAndTheFirstRegistrationStays)
{
    // Captures stdout so the messages for an unknown name can be compared exactly.
    testing::internal::CaptureStdout();
    const auto font = solmira::ui::FontLibrary::getInstance()->getFont("NoSuchFont");
    solmira::ui::FontLibrary::getInstance()->setFontHeight("NoSuchFont", 30);
    // The lookup and the height change each print one line for the same unknown name.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Font not found: NoSuchFont\nFont not found: NoSuchFont\n");
    // An unknown name still yields a usable font, 16 points high.
    EXPECT_EQ(font.getHeight(), 16.0f);
    EXPECT_EQ(heightOf("TabBarButton"), 12.0f) << "its second registration with 16 is ignored";
    EXPECT_EQ(heightOf("HeaderProgDisplay"), 20.0f);
}

TEST_F(FontLibraryTest, TheLookUsesLibraryFontsAndTheMenuBarFitsTheLanguage)
{
    solmira::ui::DefaultLookAndFeel lookAndFeel;
    juce::Label label;
    label.setFont(juce::Font(40.0f));
    EXPECT_EQ(lookAndFeel.getLabelFont(label).getHeight(), 16.0f) << "a label's own font is ignored";

    // The menus keep their own widths where the caption fits, and grow where a translation is longer.
    juce::MenuBarComponent bar;
    // Captions are measured with the look's own menu bar font, so the text widths compare like for
    // like.
    const auto captionFont = lookAndFeel.getMenuBarFont(bar, 0, {});
    const struct
    {
        int item;
        const char* caption;
        int designed;
    } cases[] = {
        {0, "File", 40},
        {2, "Send/Recv.", 80},
        {3, "Option", 50},
        {0, "\xe3\x83\x95\xe3\x82\xa1\xe3\x82\xa4\xe3\x83\xab", 40},
        {3, "\xe3\x82\xaa\xe3\x83\x97\xe3\x82\xb7\xe3\x83\xa7\xe3\x83\xb3", 50},
    };
    for (const auto& c : cases)
    {
        const auto caption = juce::String(juce::CharPointer_UTF8(c.caption));
        SCOPED_TRACE(caption);
        const auto width = lookAndFeel.getMenuBarItemWidth(bar, c.item, caption);
        EXPECT_GE(width, c.designed);
        EXPECT_GT(width, captionFont.getStringWidth(caption)) << "the caption is not squeezed";
        // The exact designed width is required only where the caption plus 16 pixels fits, as with
        // File at 40. Longer captions need only exceed both that width and their text.
        if (captionFont.getStringWidth(caption) + 16 <= c.designed)
        {
            EXPECT_EQ(width, c.designed);
        }
    }
    // The fifth case's caption for item 3 must be wider than the designed 50.
    EXPECT_GT(lookAndFeel.getMenuBarItemWidth(bar, 3, juce::CharPointer_UTF8(cases[4].caption)), 50);
}
} // namespace
