/*
 * Sets the interface language from what the loaded table gives for "Common_Language", and reloads
 * the table for a menu choice before doing so.
 */
#include "localisation/CurrentLanguageModel.h"

#include "localisation/LocalisationTable.h"

namespace solmira::localisation
{
void determineLanguage()
{
    auto* model = CurrentLanguageModel::getInstance();
    // Resetting to English first means a table without that entry, or one that failed to load,
    // never keeps an earlier Japanese setting.
    model->setLanguage(CurrentLanguageModel::english);
    if (getLocalisedString("Common_Language") == "ja")
        model->setLanguage(CurrentLanguageModel::japanese);
}

void chooseLanguage(const juce::String& choice)
{
    using Table = LocalisationTable::TableLanguage;
    // Any unrecognised choice falls through to the locale, just as "System" does.
    const auto table = choice == LanguageChoice::english    ? Table::english
                       : choice == LanguageChoice::japanese ? Table::japanese
                                                            : LocalisationTable::languageFromLocale();
    LocalisationTable::getInstance()->loadTable(table);
    determineLanguage();
}
} // namespace solmira::localisation
