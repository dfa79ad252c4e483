#pragma once

#include "ActionLog.h"
#include "DesktopWindows.h"

#include <random>

namespace solmira::test
{
/** Answers, at random, the file choosers and dialogs that the librarian shows: a chooser gets a file
    from the inputs folder, a path in the saves folder, or Cancel; a dialog gets Return, Escape, a
    click on its buttons or anywhere in it, or a moment to end by itself. Works with the desktop's
    chooser (zenity) and with JUCE's own, both found by their titles. Every answer is logged. */
class DialogAnswerer
{
public:
    DialogAnswerer(juce::File inputsFolder, juce::File savesFolder, ActionLog& log);

    /** Answers what shows until nothing but the main window is left or rounds answers were given;
        the answers are drawn from a generator seeded with seed, so that a run can be repeated.
        Returns the windows shown at the last look (empty when the X server did not answer). */
    std::vector<DesktopWindow> answerAll(unsigned seed, int rounds = 8);

    /** Whether a window other than the main window, a menu or a tooltip shows. */
    static bool isDialog(const DesktopWindow& window);

private:
    void answerChooser(const DesktopWindow& chooser, bool saves, const juce::String& extension);
    void answerDialog(const DesktopWindow& dialog);
    juce::File chooseSavePath(const juce::String& extension);

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    const juce::File inputs, saves;
    ActionLog& log;
    std::mt19937 random;
    int savedCount = 0;
};
} // namespace solmira::test
