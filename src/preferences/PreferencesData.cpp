/*
 * Keeps the preferences as one XML tree in the settings folder. Each key is a child element whose
 * Value attribute holds text, and the typed getters and setters convert to and from it. The tree
 * is read on construction and written back on destruction or save. The register functions write
 * only when the element is missing, so saved choices survive.
 */
#include "preferences/PreferencesData.h"

#include "base/SettingsFolder.h"
#include "base/XmlTagLookup.h"
#include "preferences/PreferenceKeys.h"

#include <cstdlib>

namespace solmira::preferences
{
namespace
{
const juce::Identifier valueAttribute{"Value"};
const char* const rootTag = "PreferencesData";
const char* const fileName = "PreferencesData.xml";
} // namespace

PreferencesData::PreferencesData()
{
    const auto file = getFile();
    // A missing or unparsable file leaves document null, so an empty root takes its place and the
    // next save writes that tree to the file.
    if (file.existsAsFile())
        document = juce::parseXML(file);
    if (document == nullptr)
        document = std::make_unique<juce::XmlElement>(rootTag);
}

PreferencesData::~PreferencesData()
{
    save();
}

juce::File PreferencesData::getFile()
{
    auto file = base::getSettingsFolder().getChildFile(fileName);
    // Creates the folder so a later save has somewhere to write.
    if (!file.exists())
        file.getParentDirectory().createDirectory();
    return file;
}

bool PreferencesData::save() const
{
    return document->writeTo(getFile());
}

const juce::XmlElement* PreferencesData::findValueElement(const juce::String& key) const
{
    auto* element = base::findChildWithTag(*document, key);
    // An element without a Value attribute counts as absent, so the getters fall back to their
    // default.
    if (element == nullptr || !element->hasAttribute(valueAttribute.toString()))
        return nullptr;
    return element;
}

bool PreferencesData::getBool(const juce::String& key, bool defaultValue) const
{
    auto* element = findValueElement(key);
    if (element == nullptr)
        return defaultValue;
    const auto first = element->getStringAttribute(valueAttribute).substring(0, 1);
    // Only the first character counts: '1', 't', 'T', 'y' or 'Y' mean true. So "yes" reads true,
    // while "0", "no" and an empty value read false, not the default.
    return first.isNotEmpty() && juce::String("1tTyY").contains(first);
}

int PreferencesData::getInt(const juce::String& key, int defaultValue) const
{
    auto* element = findValueElement(key);
    if (element == nullptr)
        return defaultValue;
    // atoi stops at the first non-digit: "25px" reads 25, and text with no leading number reads 0,
    // not the default.
    return std::atoi(element->getStringAttribute(valueAttribute).toRawUTF8());
}

juce::String PreferencesData::getString(const juce::String& key, const juce::String& defaultValue) const
{
    auto* element = findValueElement(key);
    return element == nullptr ? defaultValue : element->getStringAttribute(valueAttribute);
}

void PreferencesData::setString(const juce::String& key, const juce::String& value)
{
    auto* element = base::findChildWithTag(*document, key);
    if (element == nullptr)
        element = document->createNewChildElement(key);
    element->setAttribute(valueAttribute, value);
}

void PreferencesData::setBool(const juce::String& key, bool value)
{
    setString(key, value ? "1" : "0");
}

void PreferencesData::setInt(const juce::String& key, int value)
{
    setString(key, juce::String(value));
}

void PreferencesData::registerString(const juce::String& key, const juce::String& value)
{
    // Checks for the element, not its Value, so an element present without a value is left alone
    // and its getter keeps returning the caller's default.
    if (base::findChildWithTag(*document, key) == nullptr)
        setString(key, value);
}

void PreferencesData::registerBool(const juce::String& key, bool value)
{
    if (base::findChildWithTag(*document, key) == nullptr)
        setBool(key, value);
}

void PreferencesData::registerInt(const juce::String& key, int value)
{
    if (base::findChildWithTag(*document, key) == nullptr)
        setInt(key, value);
}

void registerDefaultPreferences()
{
    using namespace PreferenceKeys;
    auto* preferences = PreferencesData::getInstance();
    preferences->registerBool(midiPortAutoScan, true);
    preferences->registerBool(autoReceive, true);
    preferences->registerBool(warnBeforeWriting, true);
    preferences->registerString(midiInPort, {});
    preferences->registerString(midiOutPort, {});
    preferences->registerString(lastSavedFolder, {});
    preferences->registerBool(showPresetWindow, false);
    preferences->registerInt(programListHeight, 25);
}
} // namespace solmira::preferences
