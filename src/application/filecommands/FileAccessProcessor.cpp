#include "application/filecommands/FileAccessProcessor.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/actions/SetProgramDataAction.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileManager.h"
#include "file/container/PresetListLoader.h"
#include "file/container/ProgramFileReader.h"
#include "file/container/ProgramFileWriter.h"
#include "file/container/TonewrightLibraryDataImporter.h"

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
    return x40718_file::ProgramFileWriter(x40718_data::DataCenter::getInstance()->program(slot)).write(file);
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
} // namespace x40718_application
