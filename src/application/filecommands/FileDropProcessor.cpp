#include "application/filecommands/FileDropProcessor.h"

#include "application/ModalDialogState.h"
#include "application/SelectedProgramStatus.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "file/FileErrorCodes.h"

namespace x40718_application
{
namespace
{
enum class DropKind
{
    none,
    library,
    program,
    preset
};

DropKind kindOf(const juce::String& path)
{
    const auto extension = juce::File::createFileWithoutCheckingPath(path).getFileExtension();
    if (extension.equalsIgnoreCase(".smralib"))
        return DropKind::library;
    if (extension.equalsIgnoreCase(".smraprog"))
        return DropKind::program;
    if (extension.equalsIgnoreCase(".smrapreset"))
        return DropKind::preset;
    return DropKind::none;
}

void reportIfFailed(int code)
{
    if (code != x40718_file::readErrorNoError)
        showReadError(code);
}
} // namespace

bool FileDropProcessor::isInterestedIn(const juce::StringArray& files)
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return false;
    return std::any_of(files.begin(), files.end(), [](const auto& path) { return kindOf(path) != DropKind::none; });
}

void FileDropProcessor::dropFiles(const juce::StringArray& files)
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return;
    for (const auto& path : files)
    {
        const juce::File file(path);
        switch (kindOf(path))
        {
            case DropKind::none:
                continue;
            case DropKind::library:
                openLibrary(file);
                return;
            case DropKind::program:
                loadProgram(file);
                return;
            case DropKind::preset:
                importPresetFile(file);
                return;
        }
    }
}

void FileDropProcessor::openLibrary(const juce::File& file)
{
    if (application::FileDiscardChecker().check() == application::FileDiscardChecker::goOn)
        reportIfFailed(FileAccessProcessor().openLibrary(file));
}

void FileDropProcessor::loadProgram(const juce::File& file)
{
    const auto& selection = ui::SelectedProgramStatus::getInstance()->getSelection();
    if (selection.size() == 1)
        reportIfFailed(FileAccessProcessor().loadProgram(file, selection.front()));
}

void FileDropProcessor::importPresetFile(const juce::File& file)
{
    reportIfFailed(FileAccessProcessor().importPresetFile(file));
}
} // namespace x40718_application
