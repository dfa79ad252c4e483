/*
 * Loads the English or Japanese string table built into the program as XML and answers lookups by
 * tag. The constructor picks the table from the locale environment variables, and
 * getLocalisedString() reaches it through getInstance().
 */
#include "localisation/CQTVResource.h"

#include "base/XmlTagLookup.h"

#include <SolmiraResources.h>

CQTVResource::CQTVResource()
{
    loadTable(languageFromLocale());
}

void CQTVResource::loadTable(TableLanguage language)
{
    const auto isJapanese = language == TableLanguage::japanese;
    const auto* bytes =
        isJapanese ? SolmiraResources::LocalizableStrings_ja_xml : SolmiraResources::LocalizableStrings_en_xml;
    const auto size =
        isJapanese ? SolmiraResources::LocalizableStrings_ja_xmlSize : SolmiraResources::LocalizableStrings_en_xmlSize;
    // A table that fails to parse leaves table null, which getString() turns into the empty text.
    table = juce::parseXML(juce::String::fromUTF8(bytes, size));
}

juce::String CQTVResource::getString(const juce::String& id) const
{
    if (table == nullptr)
        return {};
    if (auto* entry = file::findChildWithTag(*table, id))
        return entry->getStringAttribute("Text");
    return {};
}

CQTVResource::TableLanguage CQTVResource::languageFromLocale()
{
    // The first non-empty variable decides even when it is not Japanese, so LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives English.
    for (const auto* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const auto value = juce::SystemStats::getEnvironmentVariable(variable, {});
        if (value.isNotEmpty())
            return value.startsWith("ja") ? TableLanguage::japanese : TableLanguage::english;
    }
    return TableLanguage::english;
}

juce::String getLocalisedString(const juce::String& id)
{
    return CQTVResource::getInstance()->getString(id);
}
