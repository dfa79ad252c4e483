/*
 * Carries out the file menu's reads and writes against the data center. Every read goes into a
 * scratch object first, and its data are applied only when the reader reports no error: a whole
 * library by direct assignment through replaceLibrary, a single program, tuning or unit through an
 * undoable action. Writers take the data center's current item and return their code unchanged.
 * Library, program and preset files read or written successfully are handed to CollectionRecorder.
 * Scala imports and exports share ScalaFileState: importMap reads into the same importer the Scala
 * imports use, and every export is given the same export state.
 */
#include "application/filecommands/FileAccessProcessor.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/EditTargets.h"
#include "application/LastSavedFileStatus.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetTuningDataAction.h"
#include "application/collection/CollectionRecorder.h"
#include "application/filecommands/ScalaFileState.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileManager.h"
#include "file/container/PresetFileWriter.h"
#include "file/container/PresetListLoader.h"
#include "file/container/SingleItemFileReader.h"
#include "file/container/SingleItemFileWriter.h"
#include "file/container/TonewrightLibraryDataImporter.h"
#include "file/scala/ScalaMapFileWriter.h"
#include "file/scala/ScalaTuningFileWriter.h"
#include "file/unit/UserUnitFileReader.h"
#include "file/unit/UserUnitModuleCheck.h"

namespace solmira::application
{
namespace
{
// Replaces the library as a whole: not undoable, so the history goes and the library is unmodified.
file::ReadError replaceLibrary(file::FileReader& reader, data::LibraryData& scratch, const juce::File& file,
                               const juce::String& recordedFile)
{
    // A failing read returns before the assignment, so the library, the history and the saved-file
    // record stay as they were; the partly filled scratch is dropped by the caller.
    if (const auto code = reader.read(file); code != file::ReadError::noError)
        return code;
    // The scratch is assigned to the library as a whole, so every slot changes at once.
    data::DataCenter::getInstance()->getLibrary() = scratch;
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    data::CurrentProgramData::getInstance()->refresh();
    // An empty recordedFile, as the legacy import passes, leaves no file recorded as the place to
    // save.
    LastSavedFileStatus::getInstance()->setFile(recordedFile);
    DataEditStatus::getInstance()->clearModified();
    ApplicationUndoManager::getInstance()->clearUndoHistory();
    // The file is recorded in the collection whatever recordedFile holds, so the legacy import
    // reaches it too.
    CollectionRecorder::getInstance()->recordFile(file);
    return file::ReadError::noError;
}

/** code, after the file of programs it wrote was handed to the collection when it succeeded. */
file::WriteError recordedIfWritten(file::WriteError code, const juce::File& file)
{
    if (code == file::WriteError::noError)
        CollectionRecorder::getInstance()->recordFile(file);
    return code;
}

/** Puts a tuning read into scratch into a user tuning slot as one undoable edit; the tuning editor
    follows through the data change. */
template <class Action, class Tuning> void putTuning(const char* transaction, int slot, const Tuning& scratch)
{
    undoManager().performAsOneEdit(transaction, new Action(slot, scratch));
}

/** Reads a tuning with the file reader of its kind and puts it into the slot. */
template <class Reader, class Action, class Tuning>
file::ReadError loadTuning(const juce::File& file, int slot, const char* transaction)
{
    Tuning scratch;
    // The reader is built around the scratch and reads at once; an error code returns with the
    // slot unchanged.
    if (const auto code = Reader(scratch).read(file); code != file::ReadError::noError)
        return code;
    putTuning<Action>(transaction, slot, scratch);
    return file::ReadError::noError;
}

/** Computes a tuning from a ".scl" file and puts it into the slot. */
template <class Action, class Tuning>
file::ReadError importScala(const juce::File& file, int slot, const char* transaction)
{
    Tuning scratch;
    // The importer lives in ScalaFileState, the same object importMap reads into, so a map read
    // earlier takes part in this import.
    if (const auto code = ScalaFileState::getInstance()->importer.read(file, scratch); code != file::ReadError::noError)
        return code;
    putTuning<Action>(transaction, slot, scratch);
    return file::ReadError::noError;
}

} // namespace

file::ReadError FileAccessProcessor::openLibrary(const juce::File& file)
{
    // The scratch library lives on the heap and is freed when this returns, whether the read
    // succeeded or not.
    auto scratch = std::make_unique<data::LibraryData>();
    file::LibraryFileReader reader(*scratch);
    return replaceLibrary(reader, *scratch, file, file.getFullPathName());
}

file::ReadError FileAccessProcessor::importLegacyLibrary(const juce::File& file)
{
    auto scratch = std::make_unique<data::LibraryData>();
    file::TonewrightLibraryDataImporter importer(*scratch);
    // An empty recorded name is passed, so the legacy file is not remembered as the place to save.
    return replaceLibrary(importer, *scratch, file, {});
}

file::WriteError FileAccessProcessor::saveLibrary(const juce::File& file)
{
    // Writes the live library; only a successful write updates the saved file, the modified mark
    // and the collection.
    const auto code = file::LibraryFileWriter(data::DataCenter::getInstance()->getLibrary()).write(file);
    if (code != file::WriteError::noError)
        return code;
    LastSavedFileStatus::getInstance()->setFile(file.getFullPathName());
    DataEditStatus::getInstance()->clearModified();
    CollectionRecorder::getInstance()->recordFile(file);
    return code;
}

file::ReadError FileAccessProcessor::loadProgram(const juce::File& file, int slot)
{
    data::ProgramData scratch;
    if (const auto code = file::ProgramFileReader(scratch).read(file); code != file::ReadError::noError)
        return code;

    // The program read is put into the slot as one undoable edit and only then recorded in the
    // collection.
    undoManager().performAsOneEdit("LoadProgram", new SetProgramDataAction(slot, scratch));
    CollectionRecorder::getInstance()->recordFile(file);
    return file::ReadError::noError;
}

file::WriteError FileAccessProcessor::saveProgram(const juce::File& file, int slot)
{
    // The write's code is passed through unchanged; only a successful write is recorded.
    return recordedIfWritten(file::ProgramFileWriter(dataCenter().program(slot)).write(file), file);
}

file::ReadError FileAccessProcessor::loadTuneScale(const juce::File& file, int slot)
{
    return loadTuning<file::TuneScaleFileReader, SetTuneScaleDataAction, data::TuneScaleData>(file, slot,
                                                                                              "LoadTuneScale");
}

file::ReadError FileAccessProcessor::loadTuneOct(const juce::File& file, int slot)
{
    return loadTuning<file::TuneOctFileReader, SetTuneOctDataAction, data::TuneOctData>(file, slot, "LoadTuneOct");
}

file::WriteError FileAccessProcessor::saveTuneScale(const juce::File& file, int slot)
{
    // Tuning saves, like tuning loads, are not recorded in the collection; only library, program
    // and preset files are.
    return file::TuneScaleFileWriter(dataCenter().tuneScale(slot)).write(file);
}

file::WriteError FileAccessProcessor::saveTuneOct(const juce::File& file, int slot)
{
    return file::TuneOctFileWriter(dataCenter().tuneOct(slot)).write(file);
}

file::ReadError FileAccessProcessor::importScaleScala(const juce::File& file, int slot)
{
    return importScala<SetTuneScaleDataAction, data::TuneScaleData>(file, slot, "ImportTuneScale");
}

file::ReadError FileAccessProcessor::importOctScala(const juce::File& file, int slot)
{
    return importScala<SetTuneOctDataAction, data::TuneOctData>(file, slot, "ImportTuneOct");
}

file::ReadError FileAccessProcessor::importMap(const juce::File& file)
{
    return ScalaFileState::getInstance()->importer.readMap(file);
}

file::WriteError FileAccessProcessor::exportScaleScala(const juce::File& file, int slot)
{
    auto& state = ScalaFileState::getInstance()->exportState;
    // The same export state object is handed to the map writers below, so both kinds of export
    // work on one state.
    return file::ScaleScalaFileWriter(dataCenter().tuneScale(slot), state).write(file);
}

file::WriteError FileAccessProcessor::exportOctScala(const juce::File& file, int slot)
{
    auto& state = ScalaFileState::getInstance()->exportState;
    return file::OctScalaFileWriter(dataCenter().tuneOct(slot), state).write(file);
}

file::WriteError FileAccessProcessor::exportScaleMap(const juce::File& file)
{
    return file::writeScaleMap(file, ScalaFileState::getInstance()->exportState);
}

file::WriteError FileAccessProcessor::exportOctMap(const juce::File& file)
{
    return file::writeOctMap(file, ScalaFileState::getInstance()->exportState);
}

file::ReadError FileAccessProcessor::importPresetFile(const juce::File& file)
{
    // A refused import returns at once: nothing is recorded and the list is not read again.
    if (!file::PresetFileManager::getInstance()->importPresetFile(file))
        return file::ReadError::failedToImportPresetData;
    CollectionRecorder::getInstance()->recordFile(file);
    // After a successful import the whole preset list is read again, and its code becomes the
    // result.
    return loadPresetList();
}

file::ReadError FileAccessProcessor::loadPresetList()
{
    return file::PresetListLoader::loadPresetList();
}

file::WriteError FileAccessProcessor::savePresetFile(const juce::File& file, const data::PresetInformation& information)
{
    // A fresh preset gets the given information and the library's programs from slot 0 up to the
    // preset's program count.
    auto preset = std::make_unique<data::PresetData>();
    preset->information = information;
    auto& library = data::DataCenter::getInstance()->getLibrary();
    for (int i = 0; i < data::PresetData::programCount; ++i)
        preset->program(i) = library.program(i);
    // The preset file goes to the collection only when it was written.
    return recordedIfWritten(file::PresetFileWriter(*preset).write(file), file);
}

file::ReadError FileAccessProcessor::loadUserUnitData(const juce::File& file, int slot, int module)
{
    data::UserUnitData scratch;
    if (const auto code = file::UserUnitFileReader(scratch).read(file); code != file::ReadError::noError)
        return code;
    const auto* family = UserUnitFamily::ofUnitKind(module);
    // The family comes from the module number; an unknown module, or a unit failing its module
    // check, is reported as the wrong module with the slot unchanged.
    if (family == nullptr || file::checkUserUnitModule(scratch, module) != file::ReadError::noError)
        return file::ReadError::userUnitFileWrongModule;

    // Only the unit binary is kept: it is wrapped in slot data, and the family supplies both the
    // action and the transaction name, so each unit kind has its own undo name.
    undoManager().performAsOneEdit(family->loadTransaction,
                                   family->makeSetAction(slot, data::UserSlotData(scratch.getUnitBinary())));
    return file::ReadError::noError;
}
} // namespace solmira::application
