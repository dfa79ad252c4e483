#pragma once

#include "base/Singleton.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

namespace solmira::localisation
{
/** The localisation table: every text the user sees, looked up by its string ID.

    The program carries an English and a Japanese table; the one of the user's locale is loaded on
    creation. A missing ID, a missing "Text" attribute or a table that cannot be loaded give the
    empty text. Message thread only.
*/
class LocalisationTable : public base::Singleton<LocalisationTable>, public juce::DeletedAtShutdown
{
public:
    enum class TableLanguage
    {
        english,
        japanese
    };

    /** Loads the table of the user's locale. */
    LocalisationTable();

    /** Replaces the loaded table by the one of the given language (start-up loads the locale's;
        tests force either). */
    void loadTable(TableLanguage language);

    /** The text of the first entry whose tag equals id (case-sensitive), or the empty text. */
    juce::String getString(const juce::String& id) const;

    /** The table of the locale: LC_ALL, else LC_MESSAGES, else LANG; a value starting with "ja"
        picks Japanese, anything else English. */
    static TableLanguage languageFromLocale();

private:
    std::unique_ptr<juce::XmlElement> table;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(LocalisationTable)
};

/** The text of a string ID in the loaded table; creates the table on first use. */
juce::String getLocalisedString(const juce::String& id);
} // namespace solmira::localisation
