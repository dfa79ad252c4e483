/*
 * Implements the File menu commands that go through a file chooser. choose() opens a
 * ModalDialogScope, asks the installed dialogs for a path and can force the kind's extension onto
 * it. Each command then hands the path to a fresh FileAccessProcessor and passes the returned code
 * through succeeded(), which shows the error dialog on failure. The tuning commands share
 * runTuningCommand, which reads the target slot from TuningEditState before the chooser opens. The
 * combined tuning commands pick the scale or octave variant by the kind of the selected entry.
 */
#include "application/filecommands/FileDialogProcessor.h"

#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "application/filecommands/FileCommandDialogs.h"
#include "application/filecommands/FileDiscardChecker.h"
#include "data/SelectedProgramStatus.h"
#include "data/TuningEditState.h"
#include "file/FileErrorCodes.h"
#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"
#include "localisation/LocalisationTable.h"

namespace solmira::application
{
namespace
{
using Content = file::FileKind::Content;

enum class Chooser
{
    open,
    save
};

/** "*.ext" for each extension of the kinds, joined by ";". */
juce::String patternFor(const juce::StringArray& extensions)
{
    // For extensions ".a" and ".b" this yields "*.a;*.b".
    juce::StringArray patterns;
    for (const auto& extension : extensions)
        patterns.add("*" + extension);
    return patterns.joinIntoString(";");
}

/** Shows the chooser inside a modal dialog scope; File() when the user cancelled or another dialog
    is open. A saved file (and an imported preset or earlier-editor library) always gets the
    extension of its kind. */
juce::File choose(Chooser chooser, const char* titleId, const juce::StringArray& extensions, bool forceExtension)
{
    // Only the chooser call runs inside the scope. The access operation and its error dialog run
    // after choose() returns, once the scope has ended, so showError does not find itself nested
    // and stay silent.
    juce::File chosen;
    {
        const ModalDialogScope scope;
        // A nested call yields File(), which every caller treats like a cancelled chooser.
        if (scope.isNested())
            return {};
        auto& dialogs = FileCommandDialogsHolder::getInstance()->getDialogs();
        const auto title = localisation::getLocalisedString(titleId);
        const auto pattern = patternFor(extensions);
        chosen = chooser == Chooser::save ? dialogs.chooseFileToSave(title, pattern)
                                          : dialogs.chooseFileToOpen(title, pattern);
    }
    // When forceExtension is set, only the first extension in the list is applied, even if several
    // were offered.
    if (chosen == juce::File() || !forceExtension)
        return chosen;
    return file::FileExtensionChecker(extensions[0]).withExtension(chosen);
}

juce::File choose(Chooser chooser, const char* titleId, const juce::String& extension, bool forceExtension)
{
    return choose(chooser, titleId, juce::StringArray(extension), forceExtension);
}

juce::String extensionOf(Content content)
{
    return file::FileKind::own(content).extension;
}

// Any code other than noError shows the read error dialog once and makes the command report
// failure.
bool succeeded(file::ReadError code, const juce::File& file)
{
    if (code == file::ReadError::noError)
        return true;
    showReadError(code, file);
    return false;
}

bool succeeded(file::WriteError code, const juce::File& file)
{
    if (code == file::WriteError::noError)
        return true;
    showWriteError(code, file);
    return false;
}

bool scaleSelected()
{
    return data::TuningEditState::getInstance()->isScaleSelected();
}

/** The user tuning slot (0 to 5) of the selected tuning entry for the scale or octave commands. */
int selectedTuningSlot(bool scale)
{
    // A scale command with an octave entry selected, or the reverse, works on slot 0.
    const auto* state = data::TuningEditState::getInstance();
    return state->isScaleSelected() == scale ? state->getSelectedTuning() : 0;
}

/** Asks for a keyboard map and keeps it for the Scala imports; the title is the only difference
    between the scale and octave commands. */
bool importMap(const char* titleId)
{
    // The map chooser offers only the map extension and does not force it onto the chosen file.
    const auto file = choose(Chooser::open, titleId, extensionOf(Content::scalaMap), false);
    return file != juce::File() && succeeded(FileAccessProcessor().importMap(file), file);
}

/** A tuning command: asks for a file of the content's kinds and runs the access on the slot; Code
    is the access's read or write error code. */
template <class Code>
bool runTuningCommand(Chooser chooser, const char* titleId, Content content, bool scale,
                      Code (FileAccessProcessor::*access)(const juce::File&, int))
{
    // The slot is taken before the chooser opens, so it is the entry selected when the command
    // started.
    const auto slot = selectedTuningSlot(scale);
    // Opening accepts every extension of the content's kinds, while saving offers only the kind's
    // own extension. Only saving forces that extension.
    const auto extensions =
        chooser == Chooser::open ? file::FileKind::extensionsOf(content) : juce::StringArray(extensionOf(content));
    const auto file = choose(chooser, titleId, extensions, chooser == Chooser::save);
    if (file == juce::File())
        return false;
    FileAccessProcessor processor;
    // Calls the given member of the processor, so one template serves loads, saves and imports
    // with either error type.
    return succeeded((processor.*access)(file, slot), file);
}
} // namespace

bool FileDialogProcessor::openLibrary()
{
    // Returns before the discard question, so that question is never asked over an open dialog.
    if (ModalDialogState::getInstance()->isModal())
        return false;
    // Both cancelled and unexpectedAnswer stop the command before the chooser opens.
    if (FileDiscardChecker().check() != FileDiscardChecker::goOn)
        return false;
    const auto file = choose(Chooser::open, "FileOpenLibraryTitle", extensionOf(Content::library), false);
    return file != juce::File() && succeeded(FileAccessProcessor().openLibrary(file), file);
}

bool FileDialogProcessor::saveLibrary()
{
    // An empty path means the library has no file yet, so the command becomes Save As.
    const auto path = LastSavedFileStatus::getInstance()->getFile();
    if (path.isEmpty())
        return saveLibraryAs();
    // No chooser is shown on this path, so it needs no modal dialog scope.
    return succeeded(FileAccessProcessor().saveLibrary(juce::File(path)), juce::File(path));
}

bool FileDialogProcessor::saveLibraryAs()
{
    const auto file = choose(Chooser::save, "FileSaveLibraryTitle", extensionOf(Content::library), true);
    return file != juce::File() && succeeded(FileAccessProcessor().saveLibrary(file), file);
}

bool FileDialogProcessor::loadProgram()
{
    // A negative slot means no program is selected, and the command ends without a chooser.
    const auto slot = data::SelectedProgramStatus::getInstance()->getFirstSelected();
    if (slot < 0)
        return false;
    const auto file = choose(Chooser::open, "FileLoadProgramTitle", extensionOf(Content::program), false);
    return file != juce::File() && succeeded(FileAccessProcessor().loadProgram(file, slot), file);
}

bool FileDialogProcessor::saveProgram()
{
    const auto slot = data::SelectedProgramStatus::getInstance()->getFirstSelected();
    if (slot < 0)
        return false;
    const auto file = choose(Chooser::save, "FileSaveProgramTitle", extensionOf(Content::program), true);
    return file != juce::File() && succeeded(FileAccessProcessor().saveProgram(file, slot), file);
}

bool FileDialogProcessor::importPresetFile()
{
    // Unlike the other open commands, the chosen path gets the preset extension forced onto it.
    const auto file = choose(Chooser::open, "FileImportPresetTitle", extensionOf(Content::preset), true);
    return file != juce::File() && succeeded(FileAccessProcessor().importPresetFile(file), file);
}

bool FileDialogProcessor::importLegacyLibrary()
{
    // Finds the first file kind whose origin is the earlier editor. If none exists, the command
    // fails without showing a chooser.
    const auto* legacy = []
    {
        for (const auto& kind : file::FileKind::all())
            if (kind.origin == file::FileKind::Origin::earlierEditor)
                return &kind;
        return static_cast<const file::FileKind*>(nullptr);
    }();
    if (legacy == nullptr)
        return false;
    // Only that kind's extension is offered and forced.
    const auto file = choose(Chooser::open, "FileImportTwTitle", legacy->extension, true);
    return file != juce::File() && succeeded(FileAccessProcessor().importLegacyLibrary(file), file);
}

bool FileDialogProcessor::loadTuneScale()
{
    return runTuningCommand(Chooser::open, "FileLoadTuneScaleTitle", Content::scaleTuning, true,
                            &FileAccessProcessor::loadTuneScale);
}

bool FileDialogProcessor::saveTuneScale()
{
    return runTuningCommand(Chooser::save, "FileSaveTuneScaleTitle", Content::scaleTuning, true,
                            &FileAccessProcessor::saveTuneScale);
}

bool FileDialogProcessor::loadTuneOct()
{
    return runTuningCommand(Chooser::open, "FileLoadTuneOctTitle", Content::octaveTuning, false,
                            &FileAccessProcessor::loadTuneOct);
}

bool FileDialogProcessor::saveTuneOct()
{
    return runTuningCommand(Chooser::save, "FileSaveTuneOctTitle", Content::octaveTuning, false,
                            &FileAccessProcessor::saveTuneOct);
}

bool FileDialogProcessor::importScaleScala()
{
    return runTuningCommand(Chooser::open, "FileImportTuneScaleTitle", Content::scalaScale, true,
                            &FileAccessProcessor::importScaleScala);
}

bool FileDialogProcessor::importOctScala()
{
    return runTuningCommand(Chooser::open, "FileImportTuneOctTitle", Content::scalaScale, false,
                            &FileAccessProcessor::importOctScala);
}

bool FileDialogProcessor::importScaleMap()
{
    return importMap("FileImportTuneMapScaleTitle");
}

bool FileDialogProcessor::importOctMap()
{
    return importMap("FileImportTuneMapOctTitle");
}

bool FileDialogProcessor::exportScaleScala()
{
    // The map chooser appears only after the scale was written. Cancelling it returns false even
    // though the scale file already exists.
    if (!runTuningCommand(Chooser::save, "FileExportTuneScaleScalaTitle", Content::scalaScale, true,
                          &FileAccessProcessor::exportScaleScala))
        return false;
    const auto map = choose(Chooser::save, "FileExportTuneScaleMapTitle", extensionOf(Content::scalaMap), true);
    return map != juce::File() && succeeded(FileAccessProcessor().exportScaleMap(map), map);
}

bool FileDialogProcessor::exportOctScala()
{
    // No map chooser is shown here: the map's path comes from the scale's path, so the slot and
    // the one chooser are all that is needed.
    const auto slot = selectedTuningSlot(false);
    const auto file = choose(Chooser::save, "FileExportTuneOctTitle", extensionOf(Content::scalaScale), true);
    if (file == juce::File())
        return false;
    FileAccessProcessor processor;
    // The map goes beside the scale only once the scale is written.
    const auto map = file.withFileExtension(extensionOf(Content::scalaMap));
    return succeeded(processor.exportOctScala(file, slot), file) && succeeded(processor.exportOctMap(map), map);
}

// The dispatchers below use isScaleSelected(). Each variant then reads the slot itself through
// selectedTuningSlot.
bool FileDialogProcessor::loadTuning()
{
    return scaleSelected() ? loadTuneScale() : loadTuneOct();
}

bool FileDialogProcessor::saveTuning()
{
    return scaleSelected() ? saveTuneScale() : saveTuneOct();
}

bool FileDialogProcessor::importTuningScala()
{
    return scaleSelected() ? importScaleScala() : importOctScala();
}

bool FileDialogProcessor::importTuningMap()
{
    return scaleSelected() ? importScaleMap() : importOctMap();
}

bool FileDialogProcessor::exportTuningScala()
{
    return scaleSelected() ? exportScaleScala() : exportOctScala();
}

bool FileDialogProcessor::savePresetFile()
{
    const auto file = choose(Chooser::save, "FileSavePresetTitle", extensionOf(Content::preset), true);
    if (file == juce::File())
        return false;
    // The description starts cleared, with both the data ID and the name set to the file name
    // without its extension. For example, "Set.smrapreset" gives "Set".
    data::PresetInformation information;
    information.clear();
    information.dataID = file.getFileNameWithoutExtension();
    information.name = information.dataID;
    {
        const ModalDialogScope scope;
        // A nested scope or a declined description ends the command before anything is written, so
        // the chosen file is left untouched.
        if (scope.isNested() || !FileCommandDialogsHolder::getInstance()->getDialogs().editPresetInformation(
                                    localisation::getLocalisedString("PresetInformationEditTitle"), information))
            return false;
    }
    return succeeded(FileAccessProcessor().savePresetFile(file, information), file);
}
} // namespace solmira::application
