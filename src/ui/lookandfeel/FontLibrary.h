#pragma once

#include "base/Singleton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace solmira::ui
{
/** The named fonts every view draws with, all plain and in the interface typeface.

    A name that was never registered is not an error: the lookup prints "Font not found: %s\n" and
    returns the default font. Registering a name twice keeps the first font. Message thread only.
*/
class FontLibrary : public base::Singleton<FontLibrary>, public juce::DeletedAtShutdown
{
public:
    /** The interface typeface: it draws Latin and Japanese alike. */
    static constexpr const char* preferredTypeface = "Noto Sans CJK JP";
    /** The heights of the size table, in points. */
    static constexpr float sizeTable[] = {12.0f, 14.0f, 16.0f, 18.0f, 20.0f, 22.0f};

    FontLibrary();
    ~FontLibrary() override;

    juce::Font getFont(const juce::String& name) const;
    void addFont(const juce::String& name, const juce::Font& font);
    /** Clamps height to 0.1 to 10000 points; unknown names print the diagnostic line. */
    void setFontHeight(const juce::String& name, int height);

    /** A plain font of the library's typeface. */
    juce::Font makeFont(float height) const;

    void setTypefaceName(const juce::String& name);
    const juce::String& getTypefaceName() const noexcept { return typefaceName; }

    /** The interface typeface loaded from its file, or nullptr when it is not installed. The
        framework cannot list typefaces kept in font collections (.ttc), as this one is, so it is
        loaded here and handed to the look and feel as its default sans-serif face. */
    juce::Typeface::Ptr getLoadedTypeface() const { return loadedTypeface; }
    void setLoadedTypeface(juce::Typeface::Ptr typeface) { loadedTypeface = std::move(typeface); }
    void setDefaultFont(const juce::Font& font) { defaultFont = font; }

private:
    static float clampHeight(float height) { return juce::jlimit(0.1f, 10000.0f, height); }
    static void printNotFound(const juce::String& name);

    juce::String typefaceName{"Arial Unicode MS"};
    juce::Typeface::Ptr loadedTypeface;
    juce::Font defaultFont;
    std::map<juce::String, juce::Font> fonts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FontLibrary)
};

/** Start-up: chooses the typeface (the preferred one when installed, else the framework's sans-serif),
    sets the 16-point default font, tells the language model and makes it the default sans-serif face
    of the framework's default look and feel. */
void setUpFontLibrary();

/** Start-up: registers the named fonts of the interface. */
void registerFonts();

/** Gives the thirteen list fonts the height h (points), in their fixed order. */
void setListFontHeight(int height);
} // namespace solmira::ui
