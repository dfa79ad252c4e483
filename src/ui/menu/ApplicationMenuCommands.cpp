/*
 * Defines every menu command in one table in command id order, giving each its localisation key,
 * menu category and default key, and runs the command chosen. As a command target it lists the
 * table's ids and fills each command's info from its row, looking up the undo and redo texts and
 * the enabled state anew on each query. It performs a command by dispatching to the file, edit,
 * transfer and tuning processors or by opening a window. Commands outside its range pass to the
 * JUCE application object. The Find command calls whatever handler the main component installed.
 */
#include "ui/menu/ApplicationMenuCommands.h"

#include "application/ApplicationUndoManager.h"
#include "application/ModalDialogState.h"
#include "application/UndoMenuText.h"
#include "application/commands/CommandId.h"
#include "application/commands/EditCommands.h"
#include "application/commands/TransferCommands.h"
#include "application/commands/TuningCommands.h"
#include "application/compare/ProgramCompareModel.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "application/programlist/ProgramListColumnIds.h"
#include "application/startup/QuitCheck.h"
#include "base/MessageLoop.h"
#include "data/DataChangeBroadcaster.h"
#include "file/container/PresetFileManager.h"
#include "localisation/LocalisationTable.h"
#include "ui/collection/CollectionAddProgress.h"
#include "ui/compare/ProgramCompareWindow.h"
#include "ui/dialog/AboutComponent.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/DebugWindow.h"
#include "ui/dialog/PreferencesEditComponent.h"
#include "ui/preset/PresetWindowManager.h"
#include "ui/tuning/ProgramTuningEditComponent.h"
#include "ui/tuning/TuningImportComponent.h"
#include "ui/tuning/TuningTemplateComponent.h"

namespace solmira::ui
{
namespace
{
namespace Id = application::CommandId;

// One table row: the command id, its localisation key (null for the debug window, whose text is
// fixed), menu category, and default key with modifiers, key 0 meaning none.
struct CommandRow
{
    int id;
    const char* stringId;
    const char* category;
    int key;
    juce::ModifierKeys::Flags modifiers;
};

// JUCE's command modifier: Ctrl on Windows and Linux, Cmd on macOS.
constexpr auto ctrl = juce::ModifierKeys::commandModifier;
// Or-ing two flags gives an int, so the result is cast back to the flag type the row field takes.
constexpr auto ctrlShift =
    (juce::ModifierKeys::Flags)(juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier);
constexpr auto none = juce::ModifierKeys::noModifiers;

// Row i describes command id i + 1: getCommandInfo() reads table[commandId - 1], so rows must stay
// in id order with no gaps.
constexpr CommandRow table[] = {
    {Id::fileNew, "MenuFileNew", "File", 'N', ctrl},
    {Id::fileOpen, "MenuFileOpen", "File", 'O', ctrl},
    {Id::fileSave, "MenuFileSave", "File", 'S', ctrl},
    {Id::fileSaveAs, "MenuFileSaveAs", "File", 'S', ctrlShift},
    {Id::fileLoadProgram, "MenuFileLoadProgram", "File", 0, none},
    {Id::fileSaveProgram, "MenuFileSaveProgram", "File", 0, none},
    {Id::fileLoadTuning, "MenuFileLoadTuning", "File", 0, none},
    {Id::fileSaveTuning, "MenuFileSaveTuning", "File", 0, none},
    {Id::fileImportTuningWindow, "MenuFileImportTuningWindow", "File", 0, none},
    {Id::fileImportTuning, "MenuFileImportTuning", "File", 0, none},
    {Id::fileImportTuningMap, "MenuFileImportTuningMap", "File", 0, none},
    {Id::fileExportTuning, "MenuFileExportTuning", "File", 0, none},
    {Id::fileImportPresetFile, "MenuFileImportPresetFile", "File", 0, none},
    {Id::fileImportTonewrightFile, "MenuFileImportTonewrightFile", "File", 0, none},
    {Id::fileSavePreset, "MenuFileSavePreset", "File", 0, none},
    {Id::fileExit, "MenuFileExit", "File", 'Q', ctrl},
    {Id::fileTuningTemplate, "MenuFileTuningTemplate", "File", 0, none},
    {Id::editUndo, "MenuEditUndo", "Edit", 'Z', ctrl},
    {Id::editRedo, "MenuEditRedo", "Edit", 'Z', ctrlShift},
    {Id::editCut, "MenuEditCut", "Edit", 'X', ctrl},
    {Id::editCopy, "MenuEditCopy", "Edit", 'C', ctrl},
    {Id::editPaste, "MenuEditPaste", "Edit", 'V', ctrl},
    {Id::editClear, "MenuEditClear", "Edit", 'K', ctrl},
    {Id::editProgramTuning, "MenuEditProgramTuning", "Edit", 0, none},
    {Id::midiReceiveLibrary, "MenuMidiReceiveLibrary", "MIDI", 'L', ctrl},
    {Id::midiWriteLibrary, "MenuMidiWriteLibrary", "MIDI", 'T', ctrl},
    {Id::midiReceiveProgram, "MenuMidiReceiveProgram", "MIDI", 0, none},
    {Id::midiWriteProgram, "MenuMidiWriteProgram", "MIDI", 0, none},
    {Id::midiReceiveTuning, "MenuMidiReceiveTuning", "MIDI", 0, none},
    {Id::midiWriteTuning, "MenuMidiWriteTuning", "MIDI", 0, none},
    {Id::midiTransCurrentTuning, "MenuMidiTransCurrentTuning", "MIDI", 0, none},
    {Id::optionPreferences, "MenuOptionPreferences", "Option", ',', ctrl},
    {Id::optionOpenPresetWindow, "MenuOptionOpenPresetWindow", "Option", 'P', ctrl},
    {Id::optionAbout, "MenuOptionAbout", "Option", 0, none},
    {Id::optionInit, "MenuOptionInit", "Option", 0, none},
    {Id::optionDebugWindow, nullptr, "Option", 0, none},
    {Id::midiReceiveUserEnv, "MenuMidiReceiveUserEnv", "MIDI", 0, none},
    {Id::midiReceiveUserData, "MenuMidiReceiveUserData", "MIDI", 0, none},
    {Id::midiWriteUserData, "MenuMidiWriteUserData", "MIDI", 0, none},
    {Id::midiSearchInstrument, "MenuMidiSearchInstrument", "MIDI", 0, none},
    {Id::editFind, "MenuEditFind", "Edit", 'F', ctrl},
    {Id::editSortLibraryByName, "MenuEditSortLibraryByName", "Edit", 0, none},
    {Id::editSortLibraryByCategory, "MenuEditSortLibraryByCategory", "Edit", 0, none},
    {Id::editSortLibraryByTimbre, "MenuEditSortLibraryByTimbre", "Edit", 0, none},
    {Id::editSortLibraryByLike, "MenuEditSortLibraryByLike", "Edit", 0, none},
    {Id::editCompare, "MenuEditCompare", "Edit", 'D', ctrl},
    {Id::fileAddFileToCollection, "MenuFileAddFileToCollection", "File", 0, none},
    {Id::fileAddFolderToCollection, "MenuFileAddFolderToCollection", "File", 0, none},
};
// If the number of command ids and the length of the table ever differ, compilation fails.
static_assert(std::size(table) == Id::last, "one row per command");

// A function-local static exists from first use regardless of static initialisation order; an
// empty handler means Find does nothing.
std::function<void()>& findHandler()
{
    static std::function<void()> handler;
    return handler;
}

/** The program list column each "Sort Library By" command sorts by. */
int sortColumnOf(int commandId)
{
    using Columns = application::ProgramListColumnIds;
    // Name is the fallback, so editSortLibraryByName and any other id map to the name column.
    switch (commandId)
    {
    case Id::editSortLibraryByCategory:
        return Columns::categoryColumn;
    case Id::editSortLibraryByTimbre:
        return Columns::timbreColumn;
    case Id::editSortLibraryByLike:
        return Columns::likeColumn;
    default:
        return Columns::nameColumn;
    }
}

// Runs one command. The processors are local and live only for this call; ids without a case do
// nothing.
void run(int commandId)
{
    application::FileDialogProcessor files;
    application::EditCommands edits;
    application::TransferCommands transfers;
    application::TuningCommands tunings;
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    switch (commandId)
    {
    case Id::fileNew:
        edits.newLibrary();
        break;
    case Id::fileOpen:
        files.openLibrary();
        // The broadcast follows every open call, whatever its outcome.
        data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
        break;
    case Id::fileSave:
        files.saveLibrary();
        break;
    case Id::fileSaveAs:
        files.saveLibraryAs();
        break;
    case Id::fileLoadProgram:
        files.loadProgram();
        data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
        break;
    case Id::fileSaveProgram:
        files.saveProgram();
        break;
    case Id::fileLoadTuning:
        files.loadTuning();
        break;
    case Id::fileSaveTuning:
        files.saveTuning();
        break;
    case Id::fileImportTuningWindow:
        TuningImportComponent::show();
        break;
    case Id::fileImportTuning:
        files.importTuningScala();
        break;
    case Id::fileImportTuningMap:
        files.importTuningMap();
        break;
    case Id::fileExportTuning:
        files.exportTuningScala();
        break;
    case Id::fileTuningTemplate:
        TuningTemplateComponent::show();
        break;
    case Id::editProgramTuning:
        ProgramTuningEditComponent::show();
        break;
    case Id::midiReceiveTuning:
        tunings.receiveTuning();
        break;
    case Id::midiWriteTuning:
        tunings.sendTuning();
        break;
    case Id::midiTransCurrentTuning:
        tunings.transmitCurrentTuning();
        break;
    case Id::fileImportPresetFile:
        files.importPresetFile();
        break;
    case Id::fileImportTonewrightFile:
        files.importLegacyLibrary();
        break;
    case Id::fileSavePreset:
        files.savePresetFile();
        break;
    case Id::fileExit:
        // Exit goes through the application's quit request, not straight out of the message loop
        // as optionInit does.
        juce::JUCEApplication::getInstance()->systemRequestedQuit();
        break;
    case Id::editUndo:
        undoManager->undo();
        break;
    case Id::editRedo:
        undoManager->redo();
        break;
    case Id::editCut:
        edits.cutProgram();
        break;
    case Id::editCopy:
        edits.copyProgram();
        break;
    case Id::editPaste:
        edits.pasteProgram();
        break;
    case Id::editClear:
        edits.clearSelection();
        break;
    case Id::midiReceiveLibrary:
        transfers.receiveLibrary();
        break;
    case Id::midiWriteLibrary:
        transfers.sendLibrary();
        break;
    case Id::midiReceiveProgram:
        transfers.receiveSelectedPrograms();
        break;
    case Id::midiWriteProgram:
        transfers.sendSelectedPrograms();
        break;
    case Id::midiReceiveUserData:
        transfers.receiveUserData();
        break;
    case Id::midiWriteUserData:
        transfers.sendUserData();
        break;
    case Id::midiSearchInstrument:
        transfers.searchForInstrument();
        break;
    case Id::editSortLibraryByName:
    case Id::editSortLibraryByCategory:
    case Id::editSortLibraryByTimbre:
    case Id::editSortLibraryByLike:
        // The four sort commands share one call; sortColumnOf() picks the column, e.g.
        // editSortLibraryByLike sorts by likeColumn.
        edits.sortLibraryBy(sortColumnOf(commandId));
        break;
    case Id::editFind:
        // Checked first, because calling an empty std::function throws std::bad_function_call.
        if (findHandler())
            findHandler()();
        break;
    case Id::editCompare:
        // The compare window opens only when the selection yields a pair of programs.
        if (const auto subjects = application::ProgramCompareModel::subjectsOfSelection())
            ProgramCompareWindow::show(subjects->first, subjects->second);
        break;
    case Id::fileAddFileToCollection:
    case Id::fileAddFolderToCollection:
        // The flag is true only for the folder command.
        CollectionAddProgress::chooseAndAdd(commandId == Id::fileAddFolderToCollection);
        break;
    case Id::optionPreferences:
        PreferencesEditComponent::show();
        break;
    case Id::optionOpenPresetWindow:
        PresetWindowManager::getInstance()->show();
        break;
    case Id::optionAbout:
        AboutComponent::show();
        break;
    case Id::optionInit:
        // The && short-circuits: mayQuit() is asked only after the user confirmed. Presets are
        // uninstalled only when both agree, after which the message loop ends.
        if (AlertDialog::showConfirm(localisation::getLocalisedString("UninstallPresetsTitle"),
                                     localisation::getLocalisedString("UninstallPresetsQuestion")) &&
            application::mayQuit())
        {
            file::PresetFileManager::getInstance()->uninstallAllPresets();
            base::quitMessageLoop();
        }
        break;
    case Id::optionDebugWindow:
        DebugWindow::show();
        break;
    default:
        // "Receive User Environment" does nothing.
        break;
    }
}
} // namespace

void ApplicationMenuCommands::setFindHandler(std::function<void()> handler)
{
    findHandler() = std::move(handler);
}

juce::ApplicationCommandTarget* ApplicationMenuCommands::getNextCommandTarget()
{
    // Commands this target does not handle go on to the JUCE application object.
    return juce::JUCEApplication::getInstance();
}

void ApplicationMenuCommands::getAllCommands(juce::Array<juce::CommandID>& commands)
{
    for (const auto& row : table)
        commands.add(row.id);
}

void ApplicationMenuCommands::getCommandInfo(juce::CommandID commandId, juce::ApplicationCommandInfo& result)
{
    // Only ids 1 to Id::last have rows; 0 is excluded explicitly because the range check admits
    // it. Id 1 reads table[0].
    if (!juce::isPositiveAndNotGreaterThan(commandId, (int) Id::last) || commandId == 0)
        return;
    const auto& row = table[commandId - 1];
    auto text =
        row.stringId != nullptr ? localisation::getLocalisedString(row.stringId) : juce::String("Open Debug Window");
    // For Undo and Redo, the table's text is replaced by the one undoMenuText() or redoMenuText()
    // builds at the time of the query.
    if (commandId == Id::editUndo)
        text = application::undoMenuText();
    else if (commandId == Id::editRedo)
        text = application::redoMenuText();
    // No description is given and flags 0 sets none of JUCE's command flags.
    result.setInfo(text, {}, row.category, 0);
    if (row.key != 0)
        result.addDefaultKeypress(row.key, row.modifiers);
    // The active state is asked of isCommandEnabled() on every query, so it follows the current
    // data.
    result.setActive(application::isCommandEnabled(commandId));
}

bool ApplicationMenuCommands::perform(const InvocationInfo& info)
{
    // Returning false lets an id outside the table go on to the next command target.
    if (!juce::isPositiveAndNotGreaterThan(info.commandID, (int) Id::last) || info.commandID == 0)
        return false;
    // While a modal dialog is open the command is swallowed: it is not run, yet true reports it
    // handled, so it is not passed on either.
    if (!application::ModalDialogState::getInstance()->isModal())
        run(info.commandID);
    return true;
}
} // namespace solmira::ui
