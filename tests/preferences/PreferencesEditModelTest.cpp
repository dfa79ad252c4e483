/*
 * Checks how the preferences edit model maps stored list row heights to slider positions. It also
 * checks that trying a font size takes effect at once, that Cancel puts it back and writes nothing
 * else, and that OK writes every edited field. The second test works on the PreferencesData
 * singleton inside a test settings folder and records every point size handed to the list font
 * sizer hook. So it has to clear that hook and delete the singleton before it ends.
 */
#include "preferences/PreferencesEditModel.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataUpdater.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
namespace Keys = solmira::preferences::PreferenceKeys;
using solmira::preferences::PreferencesEditModel;

TEST(PreferencesEditModel, TheSliderShowsTheFirstSizeAtLeastAsTallAsTheStoredOne)
{
    // Each pair is a stored height and its expected position. 27 is taller than the size at
    // position 1, so the first size at least as tall is at position 2. 50 is beyond every size and
    // gives the last position, 4. 1 gives the first position.
    const std::pair<int, int> cases[] = {{20, 0}, {25, 1}, {27, 2}, {40, 4}, {50, 4}, {1, 0}};
    for (const auto& [height, position] : cases)
        EXPECT_EQ(PreferencesEditModel::positionForRowHeight(height), position) << height;
}

TEST(PreferencesEditModel, CancelPutsTheTriedFontSizeBackAndOkWritesEverything)
{
    solmira::test::TestSettingsFolder settings;
    auto* preferences = solmira::preferences::PreferencesData::getInstance();
    // With 27 stored, the model starts at position 2, as the table of the first test shows.
    preferences->setInt(Keys::programListHeight, 27);
    std::vector<int> sizedTo;
    // The hook records each point size the list font is set to, so the live try and the restore on
    // cancel can be checked in order.
    solmira::preferences::PreferencesDataUpdater::setListFontSizer([&](int points) { sizedTo.push_back(points); });

    {
        // The block ends this model before the stored values are read again.
        PreferencesEditModel model;
        EXPECT_EQ(model.fontSizePosition, 2);
        // Trying position 4 stores its row height, 40, at once, before any OK.
        model.tryFontSize(4);
        EXPECT_EQ(preferences->getInt(Keys::programListHeight, 0), 40);
        // A changed field that Cancel must not write.
        model.manualPorts = true;
        model.cancel();
    }
    EXPECT_EQ(preferences->getInt(Keys::programListHeight, 0), 27);
    // 24 points came from trying position 4, and 16 from putting position 2 back.
    EXPECT_EQ(sizedTo, std::vector<int>({24, 16})) << "tried live, then put back";
    // Auto scan still reads true, so manualPorts = true was dropped by Cancel.
    EXPECT_TRUE(preferences->getBool(Keys::midiPortAutoScan, true)) << "Cancel writes nothing else";

    PreferencesEditModel model;
    EXPECT_EQ(model.language, "System") << "the locale's language until one is chosen";
    model.language = "Japanese";
    model.manualPorts = true;
    model.inPort = "solmira IN";
    model.outPort = "solmira OUT";
    model.autoReceive = false;
    model.warnBeforeWriting = false;
    // Position 0 stands for row height 20, as checked after accept().
    model.fontSizePosition = 0;
    model.accept();
    // manualPorts = true is stored as auto scan off.
    EXPECT_FALSE(preferences->getBool(Keys::midiPortAutoScan, true));
    EXPECT_EQ(preferences->getString(Keys::midiInPort, {}), "solmira IN");
    EXPECT_EQ(preferences->getString(Keys::midiOutPort, {}), "solmira OUT");
    EXPECT_FALSE(preferences->getBool(Keys::autoReceive, true));
    EXPECT_FALSE(preferences->getBool(Keys::warnBeforeWriting, true));
    EXPECT_EQ(preferences->getInt(Keys::programListHeight, 0), 20);
    EXPECT_EQ(preferences->getString(Keys::language, {}), "Japanese");
    // The hook and the singleton would otherwise outlive this test, so both are reset here.
    solmira::preferences::PreferencesDataUpdater::setListFontSizer({});
    delete preferences;
}
} // namespace
