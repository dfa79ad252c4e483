#include "application/filecommands/FileCommandDialogs.h"

#include "application/ModalDialogState.h"
#include "file/FileErrorCodes.h"
#include "localisation/LocalisationTable.h"

#include <iostream>

namespace solmira::application
{
namespace
{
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

void showError(const char* messageId)
{
    const ModalDialogScope scope;
    if (scope.isNested())
        return;
    FileCommandDialogsHolder::getInstance()->getDialogs().showError(
        localisation::getLocalisedString("CommonErrorDialogTitle"), localisation::getLocalisedString(messageId));
}
} // namespace

FileCommandDialogsHolder::FileCommandDialogsHolder()
    : dialogs(std::make_unique<HeadlessDialogs>())
{
}

FileCommandDialogsHolder::~FileCommandDialogsHolder() = default;

void FileCommandDialogsHolder::setDialogs(std::unique_ptr<FileCommandDialogs> newDialogs)
{
    dialogs = newDialogs != nullptr ? std::move(newDialogs) : std::make_unique<HeadlessDialogs>();
}

void showReadError(file::ReadError code)
{
    showError(file::getReadErrorStringId(code));
}

void showWriteError(file::WriteError code)
{
    showError(file::getWriteErrorStringId(code));
}
} // namespace solmira::application
