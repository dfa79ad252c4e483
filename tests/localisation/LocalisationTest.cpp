/*
 * Tests the localisation layer: LocalisationTable loads the English or Japanese string table and
 * getLocalisedString looks ids up in it, determineLanguage and chooseLanguage set
 * CurrentLanguageModel, and languageFromLocale reads the locale variables. The tests change
 * process-wide singletons and environment variables, so each saves and restores the variables it
 * touches and TearDown reloads the table the locale selects. A further test parses both embedded
 * XML tables and checks that they hold the same ids, each with a text.
 */
#include "localisation/CurrentLanguageModel.h"
#include "localisation/LocalisationTable.h"

#include <SolmiraResources.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{
using Language = solmira::localisation::LocalisationTable::TableLanguage;

class LocalisationTest : public testing::Test
{
protected:
    // Reloads the table the locale selects, so a language loaded by one test does not carry over
    // into the next.
    void TearDown() override
    {
        solmira::localisation::LocalisationTable::getInstance()->loadTable(
            solmira::localisation::LocalisationTable::languageFromLocale());
    }

    // The resource is a byte array with its size, read as UTF-8.
    static std::unique_ptr<juce::XmlElement> parse(const char* data, int size)
    {
        return juce::parseXML(juce::String::fromUTF8(data, size));
    }
};

TEST_F(LocalisationTest, LooksUpTextsInBothTables)
{
    struct Case
    {
        Language language;
        const char* id;
        const char* text;
    };
    // Lookups are exact and case-sensitive: an unknown id and a lowercase id give an empty string,
    // as does ReadErrorLivesetDataMissing in English; the application name is the same in both
    // tables.
    const Case cases[] = {
        {Language::english, "CommonCancel", "Cancel"},
        {Language::english, "CommonUntitledFileName", "Untitled"},
        {Language::english, "CommonApplicationName", "solmira Sound Librarian"},
        {Language::english, "CommonWindowTitleModified", "*"},
        {Language::english, "NoSuchStringId", ""},
        {Language::english, "ReadErrorLivesetDataMissing", ""},
        {Language::english, "commoncancel", ""},
        {Language::japanese, "CommonUntitledFileName", "\xe7\x84\xa1\xe9\xa1\x8c"},
        {Language::japanese, "CommonApplicationName", "solmira Sound Librarian"},
        {Language::japanese, "NoSuchStringId", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        solmira::localisation::LocalisationTable::getInstance()->loadTable(c.language);
        EXPECT_EQ(solmira::localisation::getLocalisedString(c.id), juce::String::fromUTF8(c.text));
    }
}

TEST_F(LocalisationTest, LanguageIsJapaneseExactlyWhenTheTableSaysSo)
{
    solmira::localisation::LocalisationTable::getInstance()->loadTable(Language::japanese);
    // determineLanguage takes the language from the loaded table: 1 for Japanese, 0 for English.
    solmira::localisation::determineLanguage();
    EXPECT_EQ(solmira::localisation::CurrentLanguageModel::getInstance()->getLanguage(), 1);

    solmira::localisation::LocalisationTable::getInstance()->loadTable(Language::english);
    solmira::localisation::determineLanguage();
    EXPECT_EQ(solmira::localisation::CurrentLanguageModel::getInstance()->getLanguage(), 0);
}

// The language chosen in the preferences wins over the locale; "System" follows the locale.
TEST_F(LocalisationTest, TheChosenLanguageWinsOverTheLocale)
{
    using solmira::localisation::CurrentLanguageModel;
    // An unset variable comes back as an empty string, so the restore below cannot tell unset from
    // empty and unsets both.
    const auto savedLang = juce::SystemStats::getEnvironmentVariable("LANG", {});
    const auto savedAll = juce::SystemStats::getEnvironmentVariable("LC_ALL", {});
    const auto savedMessages = juce::SystemStats::getEnvironmentVariable("LC_MESSAGES", {});
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // With LC_ALL and LC_MESSAGES unset, LANG alone decides when the choice is System or empty.
    const struct
    {
        const char* locale;
        const char* choice;
        int language;
    } cases[] = {
        {"ja_JP.UTF-8", "English", CurrentLanguageModel::english},
        {"C.UTF-8", "Japanese", CurrentLanguageModel::japanese},
        {"ja_JP.UTF-8", "System", CurrentLanguageModel::japanese},
        {"en_GB.UTF-8", "System", CurrentLanguageModel::english},
        {"ja_JP.UTF-8", "", CurrentLanguageModel::japanese},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.locale) + " / " + c.choice);
        ::setenv("LANG", c.locale, 1);
        // chooseLanguage both sets the model and loads the matching table, shown by
        // Common_Language reading "ja" or "en".
        solmira::localisation::chooseLanguage(c.choice);
        EXPECT_EQ(CurrentLanguageModel::getInstance()->getLanguage(), c.language);
        EXPECT_EQ(solmira::localisation::getLocalisedString("Common_Language"),
                  c.language == CurrentLanguageModel::japanese ? "ja" : "en");
    }
    const auto restore = [](const char* name, const juce::String& value)
    {
        if (value.isEmpty())
            ::unsetenv(name);
        else
            ::setenv(name, value.toRawUTF8(), 1);
    };
    restore("LANG", savedLang);
    restore("LC_ALL", savedAll);
    restore("LC_MESSAGES", savedMessages);
    // Returns to following the locale once the environment is restored.
    solmira::localisation::chooseLanguage("System");
}

TEST_F(LocalisationTest, BothTablesHoldTheSameIdsEachWithAText)
{
    // Both tables come from resources embedded in the binary.
    auto english = parse(SolmiraResources::LocalizableStrings_en_xml, SolmiraResources::LocalizableStrings_en_xmlSize);
    auto japanese = parse(SolmiraResources::LocalizableStrings_ja_xml, SolmiraResources::LocalizableStrings_ja_xmlSize);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    EXPECT_EQ(english->getStringAttribute("Language"), "en");
    EXPECT_EQ(japanese->getStringAttribute("Language"), "ja");
    ASSERT_NE(english->getFirstChildElement(), nullptr);
    // Common_Language is expected as the first entry of the table.
    EXPECT_EQ(english->getFirstChildElement()->getTagName(), "Common_Language");

    // The results that have no detail line show an empty detail text in both languages.
    const juce::StringArray emptyOnPurpose{
        "MidiCommunicationNoErrorDetail", "MidiCommunicationErrorFailedToOpenDialogDetail",
        "MidiCommunicationErrorReceiveNakOnReceiveDetail", "MidiCommunicationErrorMessageBrokenDetail",
        "MidiCommunicationErrorReceiveUserCommErrDetail"};

    // Every id once per table, with a text; the ids of one table missing from the other.
    auto idsOf = [&](const juce::XmlElement& table)
    {
        SCOPED_TRACE(table.getStringAttribute("Language").toStdString());
        std::set<juce::String> ids;
        for (const auto* entry : table.getChildIterator())
        {
            const auto id = entry->getTagName();
            EXPECT_TRUE(ids.insert(id).second) << id << " twice";
            EXPECT_TRUE(entry->hasAttribute("Text")) << id;
            // Only the ids listed above may have an empty text.
            EXPECT_TRUE(entry->getStringAttribute("Text").isNotEmpty() || emptyOnPurpose.contains(id))
                << id << " has an empty text";
        }
        return ids;
    };
    const auto englishIds = idsOf(*english);
    const auto japaneseIds = idsOf(*japanese);
    // Lists, comma-joined, the ids absent from table, so a failure names each missing id.
    auto missingFrom = [](const std::set<juce::String>& table, const std::set<juce::String>& ids)
    {
        juce::StringArray missing;
        for (const auto& id : ids)
            if (table.count(id) == 0)
                missing.add(id);
        return missing.joinIntoString(", ").toStdString();
    };
    EXPECT_EQ(missingFrom(japaneseIds, englishIds), "") << "English ids missing from the Japanese table";
    EXPECT_EQ(missingFrom(englishIds, japaneseIds), "") << "Japanese ids missing from the English table";
}

TEST_F(LocalisationTest, TheLocaleChoosesTheTable)
{
    struct Case
    {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and an empty value counts as not set;
    // "C" in LC_ALL gives English though the others are Japanese; a non-Japanese locale, or none,
    // gives English.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", Language::english},
        {"", "", "ja_JP.UTF-8", Language::japanese},
        {"", "ja_JP.UTF-8", "en_US.UTF-8", Language::japanese},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::english},
        {"", "", "", Language::english},
    };
    const juce::StringArray names{"LC_ALL", "LC_MESSAGES", "LANG"};
    // std::optional tells an unset variable from an empty one, so the restore puts back exactly
    // what was there.
    std::vector<std::optional<std::string>> saved;
    for (auto& name : names)
    {
        const auto* value = std::getenv(name.toRawUTF8());
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
        const char* values[] = {c.lcAll, c.lcMessages, c.lang};
        for (int i = 0; i < 3; ++i)
            setenv(names[i].toRawUTF8(), values[i], 1);
        EXPECT_EQ(solmira::localisation::LocalisationTable::languageFromLocale(), c.expected);
    }
    for (int i = 0; i < 3; ++i)
    {
        if (saved[(size_t) i])
            setenv(names[i].toRawUTF8(), saved[(size_t) i]->c_str(), 1);
        else
            unsetenv(names[i].toRawUTF8());
    }
}
} // namespace
