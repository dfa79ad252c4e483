/*
 * Tests the preferences singleton against a settings folder of its own. It covers defaults written
 * on first save, stored values surviving a restart, how stored text reads as bool and int,
 * recovery from a broken file, and saving at shutdown. Deleting the instance saves it, and
 * getInstance makes a new one that loads the file again, so deleting and recreating stands in for
 * quitting and restarting.
 */
#include "preferences/PreferencesData.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::preferences::PreferencesData;

// Each test starts from its own settings folder and a fresh preferences object.
class PreferencesDataTest : public testing::Test
{
protected:
    // Deleting here both saves and clears the singleton, so the next test's getInstance starts
    // fresh.
    void TearDown() override { delete PreferencesData::getInstanceWithoutCreating(); }

    static void restart()
    {
        delete PreferencesData::getInstanceWithoutCreating();
        PreferencesData::getInstance();
    }

    solmira::test::TestSettingsFolder settings;
};

TEST_F(PreferencesDataTest, FirstRunWritesTheDefaultsInOrder)
{
    // The order of registration is the order of elements in the saved file.
    solmira::preferences::registerDefaultPreferences();
    ASSERT_TRUE(PreferencesData::getInstance()->save());

    const auto file = settings.getFolder().getChildFile("PreferencesData.xml");
    ASSERT_TRUE(file.existsAsFile());
    // Expects CRLF line ends and two-space indents, as the saved XML has them.
    const auto expected = juce::String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                                       "<PreferencesData>\r\n"
                                       "  <MidiPortAutoScan Value=\"1\"/>\r\n"
                                       "  <AutoReceive Value=\"1\"/>\r\n"
                                       "  <WarnBeforeWriting Value=\"1\"/>\r\n"
                                       "  <MidiInPort Value=\"\"/>\r\n"
                                       "  <MidiOutPort Value=\"\"/>\r\n"
                                       "  <LastSavedFolder Value=\"\"/>\r\n"
                                       "  <ShowPresetWindow Value=\"0\"/>\r\n"
                                       "  <ProgramListHeight Value=\"25\"/>\r\n"
                                       "</PreferencesData>\r\n");
    EXPECT_EQ(file.loadFileAsString(), expected);
}

TEST_F(PreferencesDataTest, RegisteringKeepsStoredValuesAndSettingReplacesThem)
{
    auto* preferences = PreferencesData::getInstance();
    preferences->setInt("ProgramListHeight", 35);
    // Registering only supplies a default, so the 35 already set stays.
    preferences->registerInt("ProgramListHeight", 25);
    EXPECT_EQ(preferences->getInt("ProgramListHeight", 0), 35);

    preferences->setString("MidiInPort", "solmira MIDI 1");
    preferences->save();
    restart();
    EXPECT_EQ(PreferencesData::getInstance()->getInt("ProgramListHeight", 0), 35);
    EXPECT_EQ(PreferencesData::getInstance()->getString("MidiInPort", {}), "solmira MIDI 1");
    EXPECT_EQ(PreferencesData::getInstance()->getString("Missing", "fallback"), "fallback");
}

TEST_F(PreferencesDataTest, ReadsStoredTextsAsTheFileHoldsThem)
{
    struct Case
    {
        const char* stored;
        bool asBool;
        int asInt;
    };
    // 1, yes, Yes and true read as true. getInt reads a leading number after optional spaces, so
    // 27px gives 27, " -4" gives -4, and text without a number gives 0.
    const Case cases[] = {
        {"1", true, 1},   {"0", false, 0}, {"yes", true, 0},    {"no", false, 0},   {"true", true, 0},
        {"Yes", true, 0}, {"", false, 0},  {"27px", false, 27}, {" -4", false, -4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored);
        delete PreferencesData::getInstanceWithoutCreating(); // it saves on the way out
        // The file is written after the delete, so the delete's own save cannot overwrite it.
        settings.getFolder()
            .getChildFile("PreferencesData.xml")
            .replaceWithText(juce::String("<PreferencesData><Key Value=\"") + c.stored +
                             "\"/><NoValue/></PreferencesData>");
        auto* preferences = PreferencesData::getInstance();
        // The default passed is the opposite of the expected bool, so falling back to the default
        // would fail the check.
        EXPECT_EQ(preferences->getBool("Key", !c.asBool), c.asBool);
        EXPECT_EQ(preferences->getInt("Key", 99), c.asInt);
        EXPECT_TRUE(preferences->getBool("NoValue", true)) << "an element without Value gives the default";
    }
}

TEST_F(PreferencesDataTest, AFileThatIsNotXmlIsReplacedAtTheNextSave)
{
    const auto file = settings.getFolder().getChildFile("PreferencesData.xml");
    delete PreferencesData::getInstanceWithoutCreating();
    file.replaceWithText("this is not XML {");
    auto* preferences = PreferencesData::getInstance();
    // A file that does not parse loads as no values, so the default comes back.
    EXPECT_TRUE(preferences->getBool("AutoReceive", true));

    preferences->setBool("AutoReceive", false);
    ASSERT_TRUE(preferences->save());
    auto reread = juce::parseXML(file);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->getTagName(), "PreferencesData");
    EXPECT_EQ(reread->getChildByName("AutoReceive")->getStringAttribute("Value"), "0");
}

TEST_F(PreferencesDataTest, SavedAtShutdownIntoAFolderItCreates)
{
    auto nested = settings.getFolder().getChildFile("not/yet/there");
    // Set before restart, so the new instance is made while the variable points at the nested
    // path, whose folders do not exist yet.
    setenv("SOLMIRA_SETTINGS_DIR", nested.getFullPathName().toRawUTF8(), 1);
    restart();
    PreferencesData::getInstance()->setBool("ShowPresetWindow", true);
    // Deleting saves, creating the missing folders on the way.
    delete PreferencesData::getInstance();
    EXPECT_TRUE(
        nested.getChildFile("PreferencesData.xml").loadFileAsString().contains("<ShowPresetWindow Value=\"1\"/>"));
}
} // namespace
