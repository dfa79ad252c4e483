#include "application/filecommands/FileAccessProcessor.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetTuneOctDataAction.h"
#include "application/actions/SetTuneScaleDataAction.h"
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
#include "file/container/ProgramFileReader.h"
#include "file/container/ProgramFileWriter.h"
#include "file/container/TonewrightLibraryDataImporter.h"
#include "file/container/TuneOctFileReader.h"
#include "file/container/TuneOctFileWriter.h"
#include "file/container/TuneScaleFileReader.h"
#include "file/container/TuneScaleFileWriter.h"
#include "file/scala/OctScalaFileWriter.h"
#include "file/scala/ScalaMapFileWriter.h"
#include "file/scala/ScaleScalaFileWriter.h"
#include "file/unit/UserUnitFileReader.h"
#include "file/unit/UserUnitModuleCheck.h"

namespace x40718_application
{
namespace
{
// Replaces the library as a whole: not undoable, so the history goes and the library is unmodified.
int replaceLibrary(file::FileReader& reader, x40718_data::LibraryData& scratch, const juce::File& file,
                   const juce::String& recordedFile)
{
    if (const auto code = reader.read(file); code != x40718_file::readErrorNoError)
        return code;
    x40718_data::DataCenter::getInstance()->getLibrary() = scratch;
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    x40718_data::CurrentProgramData::getInstance()->refresh();
    application::LastSavedFileStatus::getInstance()->setFile(recordedFile);
    application::DataEditStatus::getInstance()->clearModified();
    application::ApplicationUndoManager::getInstance()->clearUndoHistory();
    return x40718_file::readErrorNoError;
}

/** Puts a tuning read into scratch into a user tuning slot as one undoable edit; the tuning editor
    follows through the data change. */
template <class Action, class Tuning> void putTuning(const char* transaction, int slot, const Tuning& scratch)
{
    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(transaction);
    undoManager->perform(new Action(slot, scratch));
}

/** Reads a tuning with the file reader of its kind and puts it into the slot. */
template <class Reader, class Action, class Tuning>
int loadTuning(const juce::File& file, int slot, const char* transaction)
{
    Tuning scratch;
    if (const auto code = Reader(scratch).read(file); code != x40718_file::readErrorNoError)
        return code;
    putTuning<Action>(transaction, slot, scratch);
    return x40718_file::readErrorNoError;
}

/** Computes a tuning from a ".scl" file and puts it into the slot. */
template <class Action, class Tuning> int importScala(const juce::File& file, int slot, const char* transaction)
{
    Tuning scratch;
    if (const auto code = ScalaFileState::getInstance()->importer.read(file, scratch);
        code != x40718_file::readErrorNoError)
        return code;
    putTuning<Action>(transaction, slot, scratch);
    return x40718_file::readErrorNoError;
}

x40718_data::DataCenter& dataCenter()
{
    return *x40718_data::DataCenter::getInstance();
}
} // namespace

int FileAccessProcessor::openLibrary(const juce::File& file)
{
    auto scratch = std::make_unique<x40718_data::LibraryData>();
    x40718_file::LibraryFileReader reader(*scratch);
    return replaceLibrary(reader, *scratch, file, file.getFullPathName());
}

int FileAccessProcessor::importLegacyLibrary(const juce::File& file)
{
    auto scratch = std::make_unique<x40718_data::LibraryData>();
    x40718_file::TonewrightLibraryDataImporter importer(*scratch);
    return replaceLibrary(importer, *scratch, file, {});
}

int FileAccessProcessor::saveLibrary(const juce::File& file)
{
    const auto code = x40718_file::LibraryFileWriter(x40718_data::DataCenter::getInstance()->getLibrary()).write(file);
    if (code != x40718_file::writeErrorNoError)
        return code;
    application::LastSavedFileStatus::getInstance()->setFile(file.getFullPathName());
    application::DataEditStatus::getInstance()->clearModified();
    return code;
}

int FileAccessProcessor::loadProgram(const juce::File& file, int slot)
{
    x40718_data::ProgramData scratch;
    if (const auto code = x40718_file::ProgramFileReader(scratch).read(file); code != x40718_file::readErrorNoError)
        return code;

    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("LoadProgram");
    undoManager->perform(new x40718_action::SetProgramDataAction(slot, scratch));
    return x40718_file::readErrorNoError;
}

int FileAccessProcessor::saveProgram(const juce::File& file, int slot)
{
    return x40718_file::ProgramFileWriter(dataCenter().program(slot)).write(file);
}

int FileAccessProcessor::loadTuneScale(const juce::File& file, int slot)
{
    return loadTuning<x40718_file::TuneScaleFileReader, x40718_action::SetTuneScaleDataAction,
                      x40718_data::TuneScaleData>(file, slot, "LoadTuneScale");
}

int FileAccessProcessor::loadTuneOct(const juce::File& file, int slot)
{
    return loadTuning<x40718_file::TuneOctFileReader, x40718_action::SetTuneOctDataAction, x40718_data::TuneOctData>(
        file, slot, "LoadTuneOct");
}

int FileAccessProcessor::saveTuneScale(const juce::File& file, int slot)
{
    return x40718_file::TuneScaleFileWriter(dataCenter().tuneScale(slot)).write(file);
}

int FileAccessProcessor::saveTuneOct(const juce::File& file, int slot)
{
    return x40718_file::TuneOctFileWriter(dataCenter().tuneOct(slot)).write(file);
}

int FileAccessProcessor::importScaleScala(const juce::File& file, int slot)
{
    return importScala<x40718_action::SetTuneScaleDataAction, x40718_data::TuneScaleData>(file, slot,
                                                                                          "ImportTuneScale");
}

int FileAccessProcessor::importOctScala(const juce::File& file, int slot)
{
    return importScala<x40718_action::SetTuneOctDataAction, x40718_data::TuneOctData>(file, slot, "ImportTuneOct");
}

int FileAccessProcessor::importMap(const juce::File& file)
{
    return ScalaFileState::getInstance()->importer.readMap(file);
}

int FileAccessProcessor::exportScaleScala(const juce::File& file, int slot)
{
    auto& state = ScalaFileState::getInstance()->exportState;
    return x40718_file::ScaleScalaFileWriter(dataCenter().tuneScale(slot), state).write(file);
}

int FileAccessProcessor::exportOctScala(const juce::File& file, int slot)
{
    auto& state = ScalaFileState::getInstance()->exportState;
    return x40718_file::OctScalaFileWriter(dataCenter().tuneOct(slot), state).write(file);
}

int FileAccessProcessor::exportScaleMap(const juce::File& file)
{
    return x40718_file::writeScaleMap(file, ScalaFileState::getInstance()->exportState);
}

int FileAccessProcessor::exportOctMap(const juce::File& file)
{
    return x40718_file::writeOctMap(file, ScalaFileState::getInstance()->exportState);
}

int FileAccessProcessor::importPresetFile(const juce::File& file)
{
    if (!x40718_file::PresetFileManager::getInstance()->importPresetFile(file))
        return x40718_file::readErrorFailedToImportPresetData;
    return loadPresetList();
}

int FileAccessProcessor::loadPresetList()
{
    return x40718_file::PresetListLoader::loadPresetList();
}

int FileAccessProcessor::savePresetFile(const juce::File& file, const x40718_data::PresetInformation& information)
{
    auto preset = std::make_unique<x40718_data::PresetData>();
    preset->information = information;
    auto& library = x40718_data::DataCenter::getInstance()->getLibrary();
    for (int i = 0; i < x40718_data::PresetData::programCount; ++i)
        preset->program(i) = library.program(i);
    return x40718_file::PresetFileWriter(*preset).write(file);
}

int FileAccessProcessor::loadUserUnitData(const juce::File& file, int slot, int module)
{
    x40718_data::UserUnitData scratch;
    if (const auto code = x40718_file::UserUnitFileReader(scratch).read(file); code != x40718_file::readErrorNoError)
        return code;
    const auto* family = x40718_ui::UserUnitFamily::ofUnitKind(module);
    if (family == nullptr || x40718_file::checkUserUnitModule(scratch, module) != x40718_file::readErrorNoError)
        return x40718_file::readErrorUserUnitFileWrongModule;

    auto* undoManager = application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction(family->loadTransaction);
    undoManager->perform(family->makeSetAction(slot, x40718_data::UserSlotData(scratch.getUnitBinary())));
    return x40718_file::readErrorNoError;
}
} // namespace x40718_application
