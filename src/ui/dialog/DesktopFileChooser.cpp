#include "ui/dialog/DesktopFileChooser.h"

namespace solmira::ui
{
namespace
{
// zenity and kdialog end with 1 when the user cancelled; anything else but 0 is a failure.
constexpr int cancelledExitCode = 1;
// How often the windows are drawn and the chooser looked at while it runs.
constexpr int lookIntervalMs = 50;

bool isOnPath(const juce::String& program)
{
    juce::StringArray folders;
    folders.addTokens(juce::SystemStats::getEnvironmentVariable("PATH", {}), ":", {});
    for (const auto& folder : folders)
        if (folder.isNotEmpty() && juce::File(folder).getChildFile(program).existsAsFile())
            return true;
    return false;
}

juce::File homeFolder()
{
    return juce::File::getSpecialLocation(juce::File::userHomeDirectory);
}

/** Keeps every window of the program from taking input while it lives: a modal component that
    shows nothing. It lives inside the dialog that is modal now, if there is one: a blocker of a
    top level of its own makes each bringing to front of that dialog bring the modal components
    to front again, which brings the dialog to front, without end. */
struct InputBlock
{
    InputBlock()
    {
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            modal->getTopLevelComponent()->addChildComponent(blocker);
        blocker.enterModalState(false);
    }

    ~InputBlock()
    {
        blocker.exitModalState(0);
        if (auto* parent = blocker.getParentComponent())
            parent->removeChildComponent(&blocker);
    }

    /** False once the program closed its dialogs to quit. */
    bool holds() const { return blocker.isCurrentlyModal(); }

    juce::Component blocker;
};
} // namespace

DesktopFileChooser::DesktopFileChooser(const juce::String& chooserTitle, const juce::String& filePatterns,
                                       Purpose chooserPurpose)
    : title(chooserTitle)
    , patterns(filePatterns)
    , purpose(chooserPurpose)
{
}

juce::File DesktopFileChooser::choose()
{
    if (const auto command = desktopCommand())
        if (const auto answer = runDesktopChooser(*command))
            return *answer;
    return runOwnBrowser();
}

std::optional<juce::StringArray> DesktopFileChooser::desktopCommand() const
{
    const auto kdeSession = juce::SystemStats::getEnvironmentVariable("KDE_FULL_SESSION", {}).equalsIgnoreCase("true");
    const auto zenity = isOnPath("zenity");
    const auto save = purpose == Purpose::save;
    const auto folder = purpose == Purpose::folder;
    if (isOnPath("kdialog") && (kdeSession || !zenity))
    {
        if (folder)
            return juce::StringArray{"kdialog", "--title=" + title, "--getexistingdirectory",
                                     homeFolder().getFullPathName()};
        return juce::StringArray{"kdialog", "--title=" + title, save ? "--getsavefilename" : "--getopenfilename",
                                 homeFolder().getFullPathName(), "(" + patterns.replaceCharacter(';', ' ') + ")"};
    }
    if (!zenity)
        return std::nullopt;
    juce::StringArray command{"zenity", "--file-selection", "--title=" + title};
    if (save)
        command.addArray({"--save", "--confirm-overwrite"});
    if (folder)
        command.add("--directory");
    else if (patterns.isNotEmpty() && patterns != "*")
        command.add("--file-filter=" + juce::StringArray::fromTokens(patterns, ";", {}).joinIntoString(" "));
    command.add("--filename=" + homeFolder().getFullPathName() + "/");
    return command;
}

std::optional<juce::File> DesktopFileChooser::runDesktopChooser(const juce::StringArray& command) const
{
    juce::ChildProcess chooser;
    if (!chooser.start(command, juce::ChildProcess::wantStdOut))
        return std::nullopt;
    // The program's windows take no input while the chooser is open: the button that opened it,
    // pressed again, would open a second one inside the first.
    const InputBlock block;
    // The windows go on being drawn while the chooser is open; the output is read once it ended.
    // (isRunning() is asked no more after it said no: a second answer would lose the exit code.)
    while (chooser.isRunning())
    {
        if (!juce::MessageManager::getInstance()->runDispatchLoopUntil(lookIntervalMs) || !block.holds())
        {
            chooser.kill(); // the program is quitting
            return juce::File();
        }
    }
    const auto output = chooser.readAllProcessOutput().trim();
    const auto exitCode = (int) chooser.getExitCode();
    if (exitCode == cancelledExitCode)
        return juce::File();
    if (exitCode != 0 || output.isEmpty())
        return std::nullopt;
    return juce::File::getCurrentWorkingDirectory().getChildFile(output.upToFirstOccurrenceOf("\n", false, false));
}

juce::File DesktopFileChooser::runOwnBrowser() const
{
    juce::FileChooser chooser(title, homeFolder(), patterns, false);
    const auto chosen = purpose == Purpose::save     ? chooser.browseForFileToSave(true)
                        : purpose == Purpose::folder ? chooser.browseForDirectory()
                                                     : chooser.browseForFileToOpen();
    return chosen ? chooser.getResult() : juce::File();
}
} // namespace solmira::ui
