/*
 * Sends file errors and questions to whichever FileCommandDialogs implementation the holder
 * singleton has installed. The holder starts with, and falls back to, a headless implementation
 * that prints errors to standard error and declines every question. showReadError and
 * showWriteError build a localised message from the error code, the file name and, for some Scala
 * read codes, the importer's last problem. The message is shown only when no other modal dialog is
 * already open.
 */
#include "application/filecommands/FileCommandDialogs.h"

#include "application/ModalDialogState.h"
#include "application/filecommands/ScalaFileState.h"
#include "file/FileErrorCodes.h"
#include "localisation/LocalisationTable.h"

#include <iostream>

namespace solmira::application
{
namespace
{
// Cancel, an empty File and false are what callers treat as the user backing out, so without a
// user interface no command goes on to write or discard anything.
class HeadlessDialogs : public FileCommandDialogs
{
public:
    void showError(const juce::String& title, const juce::String& message) override
    {
        std::cerr << title << ": " << message << std::endl;
    }
    Answer askYesNoCancel(const juce::String&, const juce::String&) override { return Answer::cancel; }
    juce::File chooseFileToSave(const juce::String&, const juce::String&) override { return {}; }
    juce::File chooseFileToOpen(const juce::String&, const juce::String&) override { return {}; }
    bool editPresetInformation(const juce::String&, data::PresetInformation&) override { return false; }
};

// Builds for example "<localised text>\n'name.ext': <detail>", where the ": <detail>" part appears
// only when a detail is given.
void showError(const char* messageId, const juce::File& file, const juce::String& detail = {})
{
    const ModalDialogScope scope;
    // While another dialog is open the error is dropped, not queued.
    if (scope.isNested())
        return;
    auto message = localisation::getLocalisedString(messageId) + "\n" + file.getFileName().quoted('\'');
    if (detail.isNotEmpty())
        message << ": " << detail;
    FileCommandDialogsHolder::getInstance()->getDialogs().showError(
        localisation::getLocalisedString("CommonErrorDialogTitle"), message);
}

/** What the Scala reader found wrong, for the codes of a Scala file that does not parse. */
juce::String detailOf(file::ReadError code)
{
    // Only these three codes take the importer's last problem; every other code yields an empty
    // detail and so no suffix.
    const auto scala = code == file::ReadError::scalaDataMissing || code == file::ReadError::failedToImportScalaData ||
                       code == file::ReadError::failedToImportMapData;
    return scala ? ScalaFileState::getInstance()->importer.getLastProblem() : juce::String();
}
} // namespace

FileCommandDialogsHolder::FileCommandDialogsHolder()
    : dialogs(std::make_unique<HeadlessDialogs>())
{
}

FileCommandDialogsHolder::~FileCommandDialogsHolder() = default;

void FileCommandDialogsHolder::setDialogs(std::unique_ptr<FileCommandDialogs> newDialogs)
{
    // Putting the headless dialogs back on nullptr keeps getDialogs() from ever dereferencing an
    // empty pointer.
    dialogs = newDialogs != nullptr ? std::move(newDialogs) : std::make_unique<HeadlessDialogs>();
}

void showReadError(file::ReadError code, const juce::File& file)
{
    showError(file::getReadErrorStringId(code), file, detailOf(code));
}

void showWriteError(file::WriteError code, const juce::File& file)
{
    showError(file::getWriteErrorStringId(code), file);
}
} // namespace solmira::application
