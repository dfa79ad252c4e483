#include "ui/dialog/DesktopFileCommandDialogs.h"

#include "localisation/CQTVResource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace x40718_ui
{
namespace
{
// The warning's message is its numbered lines ("...Line1", "...Line2", ...), one per line.
bool confirm(const juce::String& titleId, const juce::String& linePrefix, int lineCount)
{
    juce::StringArray lines;
    for (int i = 1; i <= lineCount; ++i)
        lines.add(getLocalisedString(linePrefix + juce::String(i)));
    return juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::WarningIcon, getLocalisedString(titleId),
                                              lines.joinIntoString("\n"), {}, {}, nullptr, nullptr);
}
} // namespace

void DesktopFileCommandDialogs::showError(const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBox(juce::MessageBoxIconType::WarningIcon, title, message);
}

DesktopFileCommandDialogs::Answer DesktopFileCommandDialogs::askYesNoCancel(const juce::String& title,
                                                                            const juce::String& message)
{
    switch (juce::AlertWindow::showYesNoCancelBox(juce::MessageBoxIconType::QuestionIcon, title, message, {}, {}, {},
                                                  nullptr, nullptr))
    {
        case 1:
            return Answer::yes;
        case 2:
            return Answer::no;
        default:
            return Answer::cancel;
    }
}

juce::File DesktopFileCommandDialogs::chooseFileToSave(const juce::String& title, const juce::String& patterns)
{
    juce::FileChooser chooser(title, {}, patterns);
    return chooser.browseForFileToSave(true) ? chooser.getResult() : juce::File();
}

juce::File DesktopFileCommandDialogs::chooseFileToOpen(const juce::String& title, const juce::String& patterns)
{
    juce::FileChooser chooser(title, {}, patterns);
    return chooser.browseForFileToOpen() ? chooser.getResult() : juce::File();
}

bool DesktopWriteWarning::confirmWrite()
{
    return confirm("WriteWarningDialogTitle", "WriteWarningDialogLine", 2);
}

bool DesktopWriteWarning::confirmUserDataWrite()
{
    return confirm("WriteUserDataWarningDialogTitle", "WriteUserDataWarningDialogLine", 4);
}
} // namespace x40718_ui
