/*
 * Builds the four menu-bar menus from fixed lists of command IDs and keeps their enabled states
 * current. The constructor registers every command of ApplicationMenuCommands with the single
 * command manager and makes that object the first target. It then subscribes to selection, tab,
 * modal-dialog and undo changes, and each of those notifications goes to refresh. getMenuForIndex
 * builds a fresh menu each time it is asked, so the developer, debug and modal entries reflect the
 * state at the moment the menu opens.
 */
#include "ui/menu/ApplicationMenuManager.h"

#include "application/ApplicationUndoManager.h"
#include "application/commands/CommandId.h"
#include "application/startup/DebugModeModel.h"
#include "localisation/LocalisationTable.h"

namespace solmira::ui
{
namespace
{
namespace Id = application::CommandId;
// A command whose ID were 0 would be drawn as a separator, so every ID listed here must differ
// from 0.
constexpr int separator = 0;

/** The menus' entries in order; 0 marks a separator. */
const std::vector<int>& entriesOf(int menu)
{
    // The lists are built once, on the first call, and live for the rest of the program, so the
    // reference returned stays valid.
    static const std::vector<int> file{Id::fileNew,
                                       Id::fileOpen,
                                       Id::fileSave,
                                       Id::fileSaveAs,
                                       separator,
                                       Id::fileLoadProgram,
                                       Id::fileSaveProgram,
                                       separator,
                                       Id::fileLoadTuning,
                                       Id::fileSaveTuning,
                                       separator,
                                       Id::fileImportTuningWindow,
                                       Id::fileExportTuning,
                                       separator,
                                       Id::fileImportPresetFile,
                                       separator,
                                       Id::fileAddFileToCollection,
                                       Id::fileAddFolderToCollection,
                                       separator};
    static const std::vector<int> edit{Id::editUndo,  Id::editRedo,  separator, Id::editCut,  Id::editCopy,
                                       Id::editPaste, Id::editClear, separator, Id::editFind, Id::editCompare};
    static const std::vector<int> midi{Id::midiReceiveLibrary,  Id::midiWriteLibrary,  separator,
                                       Id::midiReceiveProgram,  Id::midiWriteProgram,  separator,
                                       Id::midiReceiveUserData, Id::midiWriteUserData, separator,
                                       Id::midiSearchInstrument};
    static const std::vector<int> option{Id::optionOpenPresetWindow,
                                         separator,
                                         Id::optionPreferences,
                                         separator,
                                         Id::optionAbout,
                                         separator,
                                         Id::optionInit};
    static const std::vector<int>* menus[] = {&file, &edit, &midi, &option};
    // The index is clamped to 0..3, so an out-of-range index gives the File or Option list instead
    // of reading past the array: 7 gives Option and -1 gives File.
    return *menus[juce::jlimit(0, 3, menu)];
}

// The model is only read if it already exists, so asking never creates it; without it the answer
// is false.
bool isDeveloperMode()
{
    const auto* model = application::DebugModeModel::getInstanceWithoutCreating();
    return model != nullptr && model->isDeveloperMode();
}

bool isDebugMode()
{
    // Reads the model in the same way as isDeveloperMode, so a missing model means no debug
    // entries.
    const auto* model = application::DebugModeModel::getInstanceWithoutCreating();
    return model != nullptr && model->isDebugMode();
}
} // namespace

ApplicationMenuManager::ApplicationMenuManager()
{
    // addCommandItem looks each command's text, key and state up in the manager by ID, so
    // registration has to happen before any menu is built.
    commandManager.registerAllCommandsForTarget(&commands);
    commandManager.setFirstCommandTarget(&commands);
    // Each listener added here is removed in the destructor.
    data::SelectedProgramStatus::getInstance()->addListener(this);
    application::SelectedTabStatus::getInstance()->addListener(this);
    application::ModalDialogState::getInstance()->addListener(this);
    application::ApplicationUndoManager::getInstance()->addChangeListener(this);
}

ApplicationMenuManager::~ApplicationMenuManager()
{
    // At shutdown these singletons may already be gone; getInstanceWithoutCreating skips them
    // instead of making them again just to unsubscribe.
    if (auto* status = data::SelectedProgramStatus::getInstanceWithoutCreating())
        status->removeListener(this);
    if (auto* tabs = application::SelectedTabStatus::getInstanceWithoutCreating())
        tabs->removeListener(this);
    if (auto* modal = application::ModalDialogState::getInstanceWithoutCreating())
        modal->removeListener(this);
    if (auto* undoManager = application::ApplicationUndoManager::getInstanceWithoutCreating())
        undoManager->removeChangeListener(this);
}

void ApplicationMenuManager::refresh()
{
    // commandStatusChanged makes the manager ask the target for enabled states again, and
    // menuItemsChanged makes the menu bar ask for its menus again.
    commandManager.commandStatusChanged();
    menuItemsChanged();
}

juce::StringArray ApplicationMenuManager::getMenuBarNames()
{
    return {localisation::getLocalisedString("MenuCategoryFile"), localisation::getLocalisedString("MenuCategoryEdit"),
            localisation::getLocalisedString("MenuCategoryMidi"),
            localisation::getLocalisedString("MenuCategoryOption")};
}

juce::PopupMenu ApplicationMenuManager::getMenuForIndex(int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;
    // Submenus do not take this look and feel from their parent, so sortBy sets it as well.
    menu.setLookAndFeel(&lookAndFeel);
    const auto addEntries = [&](const std::vector<int>& entries)
    {
        for (const auto entry : entries)
        {
            if (entry == separator)
                menu.addSeparator();
            else
                menu.addCommandItem(&commandManager, entry);
        }
    };
    addEntries(entriesOf(topLevelMenuIndex));
    // Index 1 is Edit: the sort submenu goes after its fixed entries and is disabled as a whole
    // while a modal dialog is open, when perform would run nothing anyway.
    if (topLevelMenuIndex == 1)
    {
        juce::PopupMenu sortBy;
        sortBy.setLookAndFeel(&lookAndFeel);
        for (const auto id : {Id::editSortLibraryByName, Id::editSortLibraryByCategory, Id::editSortLibraryByTimbre,
                              Id::editSortLibraryByLike})
            sortBy.addCommandItem(&commandManager, id);
        menu.addSubMenu(localisation::getLocalisedString("MenuEditSortLibraryBy"), sortBy,
                        !application::ModalDialogState::getInstance()->isModal());
    }
    // Index 0 is File: the developer-only Save Preset entry and its separator go just before Exit,
    // which always comes last.
    if (topLevelMenuIndex == 0)
    {
        if (isDeveloperMode())
            addEntries({Id::fileSavePreset, separator});
        menu.addCommandItem(&commandManager, Id::fileExit);
    }
    // Index 3 is Option: the debug window entry appears only in debug mode, after a separator of
    // its own.
    if (topLevelMenuIndex == 3 && isDebugMode())
        addEntries({separator, Id::optionDebugWindow});
    return menu;
}
} // namespace solmira::ui
