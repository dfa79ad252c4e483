#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace solmira::ui
{
/** Asks for a file to open or to save, or a folder: in the desktop's own chooser (zenity, or kdialog in a KDE
    session or where zenity is missing), run as a child process while the windows go on being drawn;
    in the program's own file browser where neither is installed, or where the desktop's chooser
    fails rather than being cancelled (it cannot start, or ends with an error such as a missing
    locale), so that Open and Save never silently do nothing. Message thread only.
*/
class DesktopFileChooser
{
public:
    enum class Purpose
    {
        open,
        save,
        /** A folder to read (patterns are not used). */
        folder
    };

    /** patterns: the wildcards of the files to offer, separated by ";" ("*.smralib;*.smraprog"). */
    DesktopFileChooser(const juce::String& title, const juce::String& patterns, Purpose purpose);

    /** The chosen file, or none when the user cancelled. */
    juce::File choose();

    /** The desktop's chooser as it would run now: its command line, or none when neither program is
        on the PATH. */
    std::optional<juce::StringArray> desktopCommand() const;

private:
    /** The desktop chooser's answer; none when it could not be used. */
    std::optional<juce::File> runDesktopChooser(const juce::StringArray& command) const;
    juce::File runOwnBrowser() const;

    const juce::String title;
    const juce::String patterns;
    const Purpose purpose;
};
} // namespace solmira::ui
