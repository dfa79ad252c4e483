#pragma once

#include "base/Singleton.h"
#include "data/library/PresetInformation.h"
#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <memory>

namespace solmira::application
{
/** What the file commands need from the user: the error dialog, the yes/no/cancel question and
    the file choosers. The user interface installs its dialogs at start-up; without them (tests,
    the command line) errors go to standard error, questions are cancelled and choosers chosen
    nothing, so that nothing is ever discarded or overwritten unasked. Message thread only.
*/
class FileCommandDialogs
{
public:
    enum class Answer
    {
        yes,
        no,
        cancel
    };

    virtual ~FileCommandDialogs() = default;

    /** Shows a message with one button and returns when it is closed. */
    virtual void showError(const juce::String& title, const juce::String& message) = 0;

    virtual Answer askYesNoCancel(const juce::String& title, const juce::String& message) = 0;

    /** Lets the user choose a file for saving (warning before overwriting) or for opening, with
        patterns such as "*.smralib"; a File() when the user cancelled. */
    virtual juce::File chooseFileToSave(const juce::String& title, const juce::String& patterns) = 0;
    virtual juce::File chooseFileToOpen(const juce::String& title, const juce::String& patterns) = 0;

    /** Lets the user describe a preset file being made, starting from information; true when the
        user confirmed, and information then holds the entries. False leaves information alone. */
    virtual bool editPresetInformation(const juce::String& title, data::PresetInformation& information) = 0;
};

/** Holds the installed dialogs. */
class FileCommandDialogsHolder : public base::Singleton<FileCommandDialogsHolder>, public juce::DeletedAtShutdown
{
public:
    FileCommandDialogsHolder();
    ~FileCommandDialogsHolder() override;

    /** Replaces the dialogs; nullptr puts the headless ones back. */
    void setDialogs(std::unique_ptr<FileCommandDialogs> newDialogs);
    FileCommandDialogs& getDialogs() noexcept { return *dialogs; }

private:
    std::unique_ptr<FileCommandDialogs> dialogs;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FileCommandDialogsHolder)
};

/** The common error dialog: title "CommonErrorDialogTitle", message the text of a read or write
    error code, then the name of the file and, for a Scala file, the line and what was wrong
    there. Shown inside a modal dialog scope. */
void showReadError(file::ReadError code, const juce::File& file);
void showWriteError(file::WriteError code, const juce::File& file);
} // namespace solmira::application
