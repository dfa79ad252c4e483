/*
 * Installs or removes the framework's global translation of its own texts. Installation reads the
 * language already set in CurrentLanguageModel, so it has to run after chooseLanguage().
 */
#include "localisation/FrameworkTextTranslation.h"

#include "localisation/CurrentLanguageModel.h"

#include <juce_core/juce_core.h>

namespace solmira::localisation
{
void installFrameworkTextTranslation()
{
    if (CurrentLanguageModel::getInstance()->getLanguage() != CurrentLanguageModel::japanese)
        return;

    // The text uses the framework's LocalisedStrings format: a header of language and countries, a
    // blank line, then one "original" = "translation" pair per line. fromUTF8 keeps the kana
    // intact.
    const auto mapping = juce::String::fromUTF8("language: Japanese\n"
                                                "countries: ja\n"
                                                "\n"
                                                "\"Cut\" = \"カット\"\n"
                                                "\"Copy\" = \"コピー\"\n"
                                                "\"Paste\" = \"ペースト\"\n"
                                                "\"Delete\" = \"クリア\"\n"
                                                "\"Select All\" = \"すべてを選択\"\n"
                                                "\"Undo\" = \"元に戻す\"\n"
                                                "\"Redo\" = \"やり直す\"\n"
                                                "\"OK\" = \"OK\"\n"
                                                "\"Cancel\" = \"キャンセル\"\n"
                                                "\"Yes\" = \"はい\"\n"
                                                "\"No\" = \"いいえ\"\n");
    // setCurrentMappings takes ownership of the new object and replaces any earlier mapping; false
    // keeps key matching case-sensitive.
    juce::LocalisedStrings::setCurrentMappings(new juce::LocalisedStrings(mapping, false));
}

void removeFrameworkTextTranslation()
{
    // Passing nullptr deletes the installed mapping and returns the framework to its untranslated
    // texts.
    juce::LocalisedStrings::setCurrentMappings(nullptr);
}
} // namespace solmira::localisation
