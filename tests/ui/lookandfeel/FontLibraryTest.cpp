#include "ui/lookandfeel/FontLibrary.h"
#include "localisation/CurrentLanguageModel.h"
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
        delete solmira::ui::FontLibrary::getInstanceWithoutCreating();
        solmira::ui::setUpFontLibrary();
        solmira::ui::registerFonts();
    }

    static float heightOf(const char* name)
    {
        return solmira::ui::FontLibrary::getInstance()->getFont(name).getHeight();
    }
};

TEST_F(FontLibraryTest, ListFontsFollowTheRowHeight)
{
    solmira::test::TestSettingsFolder settings;
    solmira::preferences::PreferencesDataUpdater::setListFontSizer(solmira::ui::setListFontHeight);
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    for (const auto& [rowHeight, points] : {std::pair{25, 15.0f}, std::pair{40, 24.0f}, std::pair{20, 12.0f}})
    {
        SCOPED_TRACE(rowHeight);
        preferences->setInt(solmira::preferences::PreferenceKeys::programListHeight, rowHeight);
        solmira::preferences::PreferencesDataUpdater().applyListFonts();
        for (const auto* name :
             {"ProgramListNumber", "ProgramListName", "ProgramListScaleSet", "PresetListItemProgram"})
            EXPECT_EQ(heightOf(name), points) << name;
    }
    EXPECT_EQ(heightOf("FavoriteDisplayName"), 16.0f) << "not a list font";
    solmira::preferences::PreferencesDataUpdater::setListFontSizer({});
    delete preferences;
}

TEST_F(FontLibraryTest, UnknownNamesPrintTheirLineAndTheFirstRegistrationStays)
{
    testing::internal::CaptureStdout();
    const auto font = solmira::ui::FontLibrary::getInstance()->getFont("NoSuchFont");
    solmira::ui::FontLibrary::getInstance()->setFontHeight("NoSuchFont", 30);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Font not found: NoSuchFont\nFont not found: NoSuchFont\n");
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

    juce::MenuBarComponent bar;
    auto* language = solmira::localisation::CurrentLanguageModel::getInstance();
    const struct
    {
        int language;
        std::vector<int> widths;
    } cases[] = {
        {solmira::localisation::CurrentLanguageModel::english, {40, 40, 80, 50}},
        {solmira::localisation::CurrentLanguageModel::japanese, {60, 40, 80, 50}},
    };
    for (const auto& c : cases)
    {
        language->setLanguage(c.language);
        for (int item = 0; item < 4; ++item)
            EXPECT_EQ(lookAndFeel.getMenuBarItemWidth(bar, item, {}), c.widths[(size_t) item]) << item;
    }
    language->setLanguage(solmira::localisation::CurrentLanguageModel::english);
}
} // namespace
