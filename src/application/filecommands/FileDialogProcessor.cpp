#include "application/filecommands/FileDialogProcessor.h"

#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "file/FileErrorCodes.h"
#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"
#include "localisation/CQTVResource.h"

namespace x40718_application
{
namespace
{
const char* libraryExtension()
{
    return x40718_file::FileKind::own(x40718_file::FileKind::Content::library).extension;
}

bool saveLibraryTo(const juce::File& file)
{
    const auto code = FileAccessProcessor().saveLibrary(file);
    if (code != x40718_file::writeErrorNoError)
    {
        showWriteError(code);
        return false;
    }
    return true;
}
} // namespace

bool FileDialogProcessor::saveLibrary()
{
    const auto path = application::LastSavedFileStatus::getInstance()->getFile();
    if (path.isEmpty())
        return saveLibraryAs();
    return saveLibraryTo(juce::File(path));
}

bool FileDialogProcessor::saveLibraryAs()
{
    juce::File chosen;
    {
        const ui::ModalDialogScope scope;
        if (scope.isNested())
            return false;
        chosen = FileCommandDialogsHolder::getInstance()->getDialogs().chooseFileToSave(
            getLocalisedString("FileSaveLibraryTitle"), juce::String("*") + libraryExtension());
    }
    if (chosen == juce::File())
        return false;
    return saveLibraryTo(file::FileExtensionChecker(libraryExtension()).withExtension(chosen));
}
} // namespace x40718_application
