#include "DialogAnswerer.h"

#include "LibrarianWindowFixture.h"

namespace solmira::test
{
namespace
{
/** A file chooser of the librarian: its title, whether it saves, and the extension a saved file gets. */
struct Chooser
{
    const char* title;
    bool saves;
    const char* extension;
};

const Chooser choosers[] = {
    {"Open Library File", false, ""},
    {"Save Library File", true, ".smralib"},
    {"Load Program File", false, ""},
    {"Save Program File", true, ".smraprog"},
    {"Load Scale Tuning File", false, ""},
    {"Save Scale Tuning File", true, ".smratuns"},
    {"Load Octave Tuning File", false, ""},
    {"Save Octave Tuning File", true, ".smratuno"},
    {"Import Scale Tuning File", false, ""},
    {"Import Scale Tuning Map File", false, ""},
    {"Export Scala Tuning File", true, ".scl"},
    {"Export Map Tuning File", true, ".kbm"},
    {"Import Octave Tuning File", false, ""},
    {"Import Octave Tuning Map File", false, ""},
    {"Export Octave Tuning File", true, ".scl"},
    {"Save Preset File", true, ".smrapreset"},
    {"Import Preset File", false, ""},
    {"Import Tonewright File", false, ""},
};

const Chooser* chooserTitled(const juce::String& title)
{
    for (const auto& chooser : choosers)
        if (title == chooser.title)
            return &chooser;
    return nullptr;
}

/** The main window, or a window that stays beside it without holding it (the preset window). */
bool isMainOrSideWindow(const DesktopWindow& window)
{
    return window.title.startsWith(librarianTitle) || isSideWindow(window);
}

/** The dialog that holds the others, or nullptr: a chooser holds the librarian while it shows; else
    the newest of the librarian's dialogs holds the others (the X server numbers a program's windows
    as they come). */
const DesktopWindow* dialogToAnswer(const std::vector<DesktopWindow>& windows)
{
    const auto comesFirst = [](const DesktopWindow& window, const DesktopWindow& other)
    {
        if ((chooserTitled(window.title) != nullptr) != (chooserTitled(other.title) != nullptr))
            return chooserTitled(window.title) != nullptr;
        return window.id.getLargeIntValue() > other.id.getLargeIntValue();
    };
    const DesktopWindow* dialog = nullptr;
    for (const auto& window : windows)
        if (DialogAnswerer::isDialog(window) && (dialog == nullptr || comesFirst(window, *dialog)))
            dialog = &window;
    return dialog;
}
} // namespace

DialogAnswerer::DialogAnswerer(juce::File inputsFolder, juce::File savesFolder, ActionLog& actionLog)
    : inputs(std::move(inputsFolder))
    , saves(std::move(savesFolder))
    , log(actionLog)
{
}

bool DialogAnswerer::isDialog(const DesktopWindow& window)
{
    return !isMenu(window) && !isMainOrSideWindow(window);
}

std::vector<DesktopWindow> DialogAnswerer::answerAll(unsigned seed, int rounds)
{
    random.seed(seed);
    for (int round = 0;; ++round)
    {
        // Long enough for a dialog that the last action opens to show.
        juce::Thread::sleep(150);
        auto windows = listShownWindows();
        const auto* dialog = dialogToAnswer(windows);
        if (dialog == nullptr || round == rounds)
            return windows;
        if (const auto* chooser = chooserTitled(dialog->title))
            answerChooser(*dialog, chooser->saves, chooser->extension);
        else
            answerDialog(*dialog);
    }
}

void DialogAnswerer::answerChooser(const DesktopWindow& chooser, bool savesFile, const juce::String& extension)
{
    xdotool({"windowfocus", "--sync", chooser.id.toStdString()});
    if (between(0, 3) == 0)
    {
        log.add("  chooser \"" + chooser.title + "\": Cancel (Escape)");
        key("Escape");
        return;
    }
    juce::File file;
    if (savesFile)
        file = chooseSavePath(extension);
    else
    {
        const auto files = inputs.findChildFiles(juce::File::findFiles, false);
        file = files.isEmpty() ? inputs.getChildFile("missing") : files[between(0, files.size() - 1)];
    }
    log.add("  chooser \"" + chooser.title + "\": " + file.getFullPathName());
    // The location field takes a whole path in both choosers' open and save forms.
    key("ctrl+l");
    key("ctrl+a");
    xdotool({"type", "--delay", "10", file.getFullPathName().toStdString()});
    // The first Return may only close the chooser's completion list; a file that exists may bring a
    // question to replace it, which Return answers too.
    for (int attempt = 0; attempt < 3 && windowTitled(chooser.title); ++attempt)
    {
        key("Return");
        juce::Thread::sleep(600);
    }
    if (windowTitled(chooser.title))
    {
        log.add("  chooser \"" + chooser.title + "\" stayed: Escape");
        key("Escape");
        key("Escape");
    }
}

juce::File DialogAnswerer::chooseSavePath(const juce::String& extension)
{
    // Now and then over a file saved before, so that replacing one is tried too.
    const auto existing = saves.findChildFiles(juce::File::findFiles, false, "*" + extension);
    if (!existing.isEmpty() && between(0, 3) == 0)
        return existing[between(0, existing.size() - 1)];
    return saves.getChildFile("saved-" + juce::String(++savedCount) + extension);
}

void DialogAnswerer::answerDialog(const DesktopWindow& dialog)
{
    const auto& area = dialog.bounds;
    switch (between(0, 5))
    {
    case 0:
        log.add("  dialog \"" + dialog.title + "\": Return");
        xdotool({"windowfocus", "--sync", dialog.id.toStdString()});
        key("Return");
        break;
    case 1:
        log.add("  dialog \"" + dialog.title + "\": Escape");
        xdotool({"windowfocus", "--sync", dialog.id.toStdString()});
        key("Escape");
        break;
    case 2:
    case 3:
    {
        // The buttons lie in a row along the bottom: Yes, No and Cancel, or OK and Cancel.
        const Spot at{between(area.x + 10, area.getRight() - 10),
                      between(area.getBottom() - 40, area.getBottom() - 15)};
        log.add("  dialog \"" + dialog.title + "\": click at " + juce::String(at.x) + "," + juce::String(at.y));
        click(at);
        break;
    }
    case 4:
    {
        const Spot at{between(area.x, area.getRight() - 1), between(area.y, area.getBottom() - 1)};
        log.add("  dialog \"" + dialog.title + "\": click inside at " + juce::String(at.x) + "," + juce::String(at.y));
        click(at);
        break;
    }
    default:
        log.add("  dialog \"" + dialog.title + "\": wait");
        juce::Thread::sleep(1000);
        break;
    }
}
} // namespace solmira::test
