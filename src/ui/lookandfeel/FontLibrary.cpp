/*
 * Builds and serves the interface's named fonts. setUpFontLibrary tries to load the preferred
 * typeface from a file and records its name, or the default sans-serif name. It installs the
 * typeface on the default look and sets the library's default font. registerFonts then makes one
 * font per registration through makeFont, so it must run after setup for the fonts to use the
 * loaded typeface. setListFontHeight later resizes all list fonts together, and lookups of unknown
 * names print a notice and fall back to the default font.
 */
#include "ui/lookandfeel/FontLibrary.h"

#include "localisation/CurrentLanguageModel.h"

#include <cstdio>

namespace solmira::ui
{
namespace
{
// sizeIndex indexes FontLibrary::sizeTable; the registrations below use indices 0 to 4.
struct Registration
{
    const char* name;
    int sizeIndex;
};

// The order matters only for the second "TabBarButton", which the library ignores.
constexpr Registration registrations[] = {
    {"ProgramListNumber", 2},
    {"ProgramListName", 3},
    {"ProgramListCategory", 2},
    {"ProgramListLike", 2},
    {"ProgramListTimbType", 2},
    {"ProgramListVco1Wave", 2},
    {"ProgramListVco2Wave", 2},
    {"ProgramListSliderAssign", 2},
    {"ProgramListMultiType", 2},
    {"ProgramListExpMain", 2},
    {"FavoriteDisplayNumber", 3},
    {"FavoriteDisplayName", 2},
    {"ProgramListScaleSet", 2},
    {"PresetListItemPresetData", 2},
    {"PresetListItemProgram", 2},
    {"MidiCommunicationDialogStatus", 3},
    {"MidiCommunicationDialogDetail", 2},
    {"HeaderModeButton", 0},
    {"HeaderProgDisplay", 4},
    {"TabBarButton", 0},
    {"PopupMenu", 2},
    {"TextButton", 2},
    {"ImageTextButton", 2},
    {"Label", 2},
    {"AlertWindow", 2},
    {"AlertWindowTitle", 3},
    {"AlertWindowMessage", 2},
    {"TabButton", 3},
    {"DialogText", 4},
    {"TuningDisplayNumber", 2},
    {"UserScaleButton", 2},
    {"TabBarButton", 2},
    {"TuningSliderCent", 2},
    {"TuningSliderNote", 2},
};

// Where Debian installs the interface typeface; the first file found is used.
constexpr const char* typefaceFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc",
};

juce::Typeface::Ptr loadPreferredTypeface()
{
    for (const auto* path : typefaceFiles)
    {
        // A missing or empty file gives null data or zero size and is skipped, so the next path is
        // tried.
        juce::MemoryMappedFile file(juce::File(path), juce::MemoryMappedFile::readOnly);
        if (file.getData() != nullptr && file.getSize() > 0)
            if (auto typeface = juce::Typeface::createSystemTypefaceFor(file.getData(), file.getSize()))
                if (typeface->getName() == FontLibrary::preferredTypeface)
                    return typeface;
    }
    // A null result makes setUpFontLibrary fall back to the default sans-serif name.
    return nullptr;
}

// The fonts setListFontHeight resizes together; the favourite display's fonts are not among them.
constexpr const char* listFonts[] = {
    "ProgramListNumber",    "ProgramListName",     "ProgramListCategory",      "ProgramListLike",
    "ProgramListTimbType",  "ProgramListVco1Wave", "ProgramListVco2Wave",      "ProgramListSliderAssign",
    "ProgramListMultiType", "ProgramListExpMain",  "PresetListItemPresetData", "PresetListItemProgram",
    "ProgramListScaleSet",
};
} // namespace

FontLibrary::FontLibrary()
    : defaultFont(typefaceName, sizeTable[3], juce::Font::plain)
{
}

FontLibrary::~FontLibrary() = default;

void FontLibrary::printNotFound(const juce::String& name)
{
    // Flushing makes the notice appear at once, even when stdout is buffered.
    std::printf("Font not found: %s\n", name.toRawUTF8());
    std::fflush(stdout);
}

juce::Font FontLibrary::getFont(const juce::String& name) const
{
    if (const auto found = fonts.find(name); found != fonts.end())
        return found->second;
    printNotFound(name);
    return defaultFont;
}

void FontLibrary::addFont(const juce::String& name, const juce::Font& font)
{
    // emplace leaves an existing entry untouched, so for "TabBarButton" the size-0 font registered
    // first is kept.
    fonts.emplace(name, font);
}

void FontLibrary::setFontHeight(const juce::String& name, int height)
{
    const auto found = fonts.find(name);
    if (found == fonts.end())
    {
        printNotFound(name);
        return;
    }
    // The height is clamped before comparing, so setting the same height again changes nothing.
    const auto points = clampHeight((float) height);
    if (found->second.getHeight() != points)
        found->second.setHeightWithoutChangingWidth(points);
}

juce::Font FontLibrary::makeFont(float height) const
{
    // The loaded typeface is reached as the default sans-serif face; the framework knows no other name for it.
    const auto name = loadedTypeface != nullptr ? juce::Font::getDefaultSansSerifFontName() : typefaceName;
    // Heights are clamped here too, so every registered font falls within clampHeight's range.
    return juce::Font(name, clampHeight(height), juce::Font::plain);
}

void FontLibrary::setTypefaceName(const juce::String& name)
{
    typefaceName = name;
}

void setUpFontLibrary()
{
    auto* library = FontLibrary::getInstance();
    auto typeface = loadPreferredTypeface();
    // When nothing was loaded, the name falls back to the framework's default sans-serif one.
    const auto name = typeface != nullptr ? typeface->getName() : juce::Font::getDefaultSansSerifFontName();
    library->setTypefaceName(name);
    library->setLoadedTypeface(typeface);
    library->setDefaultFont(library->makeFont(FontLibrary::sizeTable[2]));
    localisation::CurrentLanguageModel::getInstance()->setFontName(name);
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface(typeface);
    // Clearing the cache makes fonts created after this resolve against the new default typeface
    // instead of faces cached earlier.
    juce::Typeface::clearTypefaceCache();
}

void registerFonts()
{
    auto* library = FontLibrary::getInstance();
    for (const auto& registration : registrations)
        library->addFont(registration.name, library->makeFont(FontLibrary::sizeTable[registration.sizeIndex]));
}

void setListFontHeight(int height)
{
    auto* library = FontLibrary::getInstance();
    // Every list font gets the same height; an unknown name prints a notice and is skipped.
    for (const auto* name : listFonts)
        library->setFontHeight(name, height);
}
} // namespace solmira::ui
