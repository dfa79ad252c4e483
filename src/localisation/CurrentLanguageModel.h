#pragma once

#include "base/Singleton.h"

#include <juce_events/juce_events.h>

namespace solmira::localisation
{
/** The interface language in use: english (0) or japanese (1). Message thread only. */
class CurrentLanguageModel : public base::Singleton<CurrentLanguageModel>, public juce::DeletedAtShutdown
{
public:
    enum Language
    {
        english = 0,
        japanese = 1
    };

    int getLanguage() const noexcept { return language; }
    void setLanguage(int newLanguage) noexcept { language = newLanguage; }

    /** The interface typeface, chosen by the font set-up at start. */
    const juce::String& getFontName() const noexcept { return fontName; }
    void setFontName(const juce::String& name) { fontName = name; }

private:
    int language = english;
    juce::String fontName;
};

/** Sets the language from the loaded table: Japanese exactly when "Common_Language" reads "ja". */
void determineLanguage();

/** The choices of the preferences' language menu, as the preferences store them. */
namespace LanguageChoice
{
inline constexpr const char* system = "System";
inline constexpr const char* english = "English";
inline constexpr const char* japanese = "Japanese";
} // namespace LanguageChoice

/** Loads the table of the chosen language (any other choice, "System" among them, follows the
    locale) and determines the language from it. The start-up runs it first of all, with the stored
    choice; the language does not change while the program runs. */
void chooseLanguage(const juce::String& choice);
} // namespace solmira::localisation
