#pragma once

namespace solmira::application
{
/** The numbers of the command table, shared by the menus, the shortcuts, the header buttons and
    the start-up's automatic reception. */
namespace CommandId
{
enum
{
    fileNew = 1,
    fileOpen,
    fileSave,
    fileSaveAs,
    fileLoadProgram,
    fileSaveProgram,
    fileLoadTuning,
    fileSaveTuning,
    fileImportTuningWindow,
    fileImportTuning,
    fileImportTuningMap,
    fileExportTuning,
    fileImportPresetFile,
    fileImportTonewrightFile,
    fileSavePreset,
    fileExit,
    fileTuningTemplate,
    editUndo,
    editRedo,
    editCut,
    editCopy,
    editPaste,
    editClear,
    editProgramTuning,
    midiReceiveLibrary,
    midiWriteLibrary,
    midiReceiveProgram,
    midiWriteProgram,
    midiReceiveTuning,
    midiWriteTuning,
    midiTransCurrentTuning,
    optionPreferences,
    optionOpenPresetWindow,
    optionAbout,
    optionInit,
    optionDebugWindow,
    midiReceiveUserEnv,
    midiReceiveUserData,
    midiWriteUserData,
    midiSearchInstrument,
    editFind,
    editSortLibraryByName,
    editSortLibraryByCategory,
    editSortLibraryByTimbre,
    editSortLibraryByLike,
    editCompare,
    fileAddFileToCollection,
    fileAddFolderToCollection,
    last = fileAddFolderToCollection
};
} // namespace CommandId

/** Whether a command may run now, by the selections, the tab, the undo history and the modal
    dialog state. Message thread only. */
bool isCommandEnabled(int commandId);
} // namespace solmira::application
