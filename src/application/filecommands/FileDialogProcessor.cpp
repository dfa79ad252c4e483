#include "application/filecommands/FileDialogProcessor.h"

#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/SelectedProgramStatus.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "file/FileErrorCodes.h"
#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"
#include "localisation/CQTVResource.h"

namespace x40718_application
{
namespace
{
using Content = x40718_file::FileKind::Content;

enum class Chooser
{
    open,
    save
};

/** "*.ext" for each extension of the kinds, joined by ";". */
juce::String patternFor(const juce::StringArray& extensions)
{
    juce::StringArray patterns;
    for (const auto& extension : extensions)
        patterns.add("*" + extension);
    return patterns.joinIntoString(";");
}

/** Shows the chooser inside a modal dialog scope; File() when the user cancelled or another dialog
    is open. A saved file (and an imported preset or earlier-editor library) always gets the
    extension of its kind. */
juce::File choose(Chooser chooser, const char* titleId, const juce::String& extension, bool forceExtension)
{
    juce::File chosen;
    {
        const ui::ModalDialogScope scope;
        if (scope.isNested())
            return {};
        auto& dialogs = FileCommandDialogsHolder::getInstance()->getDialogs();
        const auto title = getLocalisedString(titleId);
        const auto pattern = patternFor({ extension });
        chosen = chooser == Chooser::save ? dialogs.chooseFileToSave(title, pattern) : dialogs.chooseFileToOpen(title, pattern);
    }
    if (chosen == juce::File() || !forceExtension)
        return chosen;
    return file::FileExtensionChecker(extension).withExtension(chosen);
}

juce::String extensionOf(Content content)
{
    return x40718_file::FileKind::own(content).extension;
}

bool readSucceeded(int code)
{
    if (code == x40718_file::readErrorNoError)
        return true;
    showReadError(code);
    return false;
}

bool writeSucceeded(int code)
{
    if (code == x40718_file::writeErrorNoError)
        return true;
    showWriteError(code);
    return false;
}

/** The first selected program, or -1 with none. */
int firstSelectedProgram()
{
    const auto& selection = ui::SelectedProgramStatus::getInstance()->getSelection();
    return selection.empty() ? -1 : selection.front();
}
} // namespace

bool FileDialogProcessor::openLibrary()
{
    if (ui::ModalDialogState::getInstance()->isModal())
        return false;
    if (application::FileDiscardChecker().check() != application::FileDiscardChecker::goOn)
        return false;
    const auto file = choose(Chooser::open, "FileOpenLibraryTitle", extensionOf(Content::library), false);
    return file != juce::File() && readSucceeded(FileAccessProcessor().openLibrary(file));
}

bool FileDialogProcessor::saveLibrary()
{
    const auto path = application::LastSavedFileStatus::getInstance()->getFile();
    if (path.isEmpty())
        return saveLibraryAs();
    return writeSucceeded(FileAccessProcessor().saveLibrary(juce::File(path)));
}

bool FileDialogProcessor::saveLibraryAs()
{
    const auto file = choose(Chooser::save, "FileSaveLibraryTitle", extensionOf(Content::library), true);
    return file != juce::File() && writeSucceeded(FileAccessProcessor().saveLibrary(file));
}

bool FileDialogProcessor::loadProgram()
{
    const auto slot = firstSelectedProgram();
    if (slot < 0)
        return false;
    const auto file = choose(Chooser::open, "FileLoadProgramTitle", extensionOf(Content::program), false);
    return file != juce::File() && readSucceeded(FileAccessProcessor().loadProgram(file, slot));
}

bool FileDialogProcessor::saveProgram()
{
    const auto slot = firstSelectedProgram();
    if (slot < 0)
        return false;
    const auto file = choose(Chooser::save, "FileSaveProgramTitle", extensionOf(Content::program), true);
    return file != juce::File() && writeSucceeded(FileAccessProcessor().saveProgram(file, slot));
}

bool FileDialogProcessor::importPresetFile()
{
    const auto file = choose(Chooser::open, "FileImportPresetTitle", extensionOf(Content::preset), true);
    return file != juce::File() && readSucceeded(FileAccessProcessor().importPresetFile(file));
}

bool FileDialogProcessor::importLegacyLibrary()
{
    const auto* legacy = [] {
        for (const auto& kind : x40718_file::FileKind::all())
            if (kind.origin == x40718_file::FileKind::Origin::earlierEditor)
                return &kind;
        return static_cast<const x40718_file::FileKind*>(nullptr);
    }();
    if (legacy == nullptr)
        return false;
    const auto file = choose(Chooser::open, "FileImportTwTitle", legacy->extension, true);
    return file != juce::File() && readSucceeded(FileAccessProcessor().importLegacyLibrary(file));
}
} // namespace x40718_application
