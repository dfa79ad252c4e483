/*
 * Decides which dropped paths the main window or a user unit list accepts, by the FileKind each
 * path resolves to. Accepted paths are routed to a FileAccessProcessor, and each failed read goes
 * to showReadError. Every drop is refused while a modal dialog is open. A window drop handles only
 * the first accepted path, while a unit drop fills consecutive slots.
 */
#include "application/filecommands/FileDropProcessor.h"

#include "application/ModalDialogState.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/SelectedProgramStatus.h"
#include "file/FileErrorCodes.h"
#include "file/container/FileKind.h"

namespace solmira::application
{
namespace
{
using Content = file::FileKind::Content;

// The window takes this instrument's own library, program and preset files; nullptr for others.
const file::FileKind* windowKindOf(const juce::String& path)
{
    // createFileWithoutCheckingPath skips JUCE's absolute-path check, so any dropped string can be
    // classified.
    const auto* kind = file::FileKind::of(juce::File::createFileWithoutCheckingPath(path));
    // Files of other origins, such as the earlier editor's, are not taken by the window.
    if (kind == nullptr || kind->origin != file::FileKind::Origin::own)
        return nullptr;
    const auto content = kind->content;
    return content == Content::library || content == Content::program || content == Content::preset ? kind : nullptr;
}

bool reportIfFailed(file::ReadError code, const juce::File& file)
{
    if (code == file::ReadError::noError)
        return true;
    showReadError(code, file);
    return false;
}

bool isUnitPackage(const juce::String& path)
{
    const auto* kind = file::FileKind::of(juce::File::createFileWithoutCheckingPath(path));
    return kind != nullptr && kind->content == Content::unitPackage;
}
} // namespace

bool FileDropProcessor::isInterestedIn(const juce::StringArray& files)
{
    if (ModalDialogState::getInstance()->isModal())
        return false;
    return std::any_of(files.begin(), files.end(), [](const auto& path) { return windowKindOf(path) != nullptr; });
}

void FileDropProcessor::dropFiles(const juce::StringArray& files)
{
    if (ModalDialogState::getInstance()->isModal())
        return;
    // The loop ends after the first accepted path, even when its operation is refused or fails.
    for (const auto& path : files)
    {
        const auto* kind = windowKindOf(path);
        if (kind == nullptr)
            continue;
        const juce::File file(path);
        if (kind->content == Content::library)
            openLibrary(file);
        else if (kind->content == Content::program)
            loadProgram(file);
        else
            importPresetFile(file);
        return;
    }
}

void FileDropProcessor::openLibrary(const juce::File& file)
{
    // The library is opened only on goOn. A cancelled discard question leaves the current library
    // as it is.
    if (FileDiscardChecker().check() == FileDiscardChecker::goOn)
        reportIfFailed(FileAccessProcessor().openLibrary(file), file);
}

void FileDropProcessor::loadProgram(const juce::File& file)
{
    const auto& selection = data::SelectedProgramStatus::getInstance()->getSelection();
    // With zero or several programs selected, nothing is loaded and no dialog is shown.
    if (selection.size() == 1)
        reportIfFailed(FileAccessProcessor().loadProgram(file, selection.front()), file);
}

void FileDropProcessor::importPresetFile(const juce::File& file)
{
    reportIfFailed(FileAccessProcessor().importPresetFile(file), file);
}

bool FileDropProcessor::isInterestedInUnitFiles(const juce::StringArray& files)
{
    if (ModalDialogState::getInstance()->isModal())
        return false;
    return std::any_of(files.begin(), files.end(), isUnitPackage);
}

int FileDropProcessor::dropUserUnitFiles(const juce::StringArray& files, int row, int module)
{
    const auto* family = UserUnitFamily::ofUnitKind(module);
    // An unknown unit kind or a negative row loads nothing and returns 0.
    if (family == nullptr || row < 0 || ModalDialogState::getInstance()->isModal())
        return 0;
    int loaded = 0;
    // Only unit packages advance the slot. For example, with files [a, note, b], where a and b are
    // packages, row 3 and 5 slots, a goes to slot 3 and b to slot 4. With 4 slots, the loop stops
    // before b.
    int slot = row;
    for (const auto& path : files)
    {
        if (!isUnitPackage(path))
            continue;
        if (slot >= family->slotCount)
            break;
        // The slot advances even when loading fails, so a failed package still takes its slot.
        if (loadUserUnitData(juce::File(path), slot++, module))
            ++loaded;
    }
    return loaded;
}

bool FileDropProcessor::loadUserUnitData(const juce::File& file, int slot, int module)
{
    return reportIfFailed(FileAccessProcessor().loadUserUnitData(file, slot, module), file);
}
} // namespace solmira::application
