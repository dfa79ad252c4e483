/*
 * Rebuilds the data center's preset list by reading each file the preset file manager lists, in
 * index order, into one reused PresetData. Preset observers are then notified and the current
 * program is refreshed.
 */
#include "file/container/PresetListLoader.h"

#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/container/PresetFileManager.h"
#include "file/container/PresetFileReader.h"

namespace solmira::file
{
ReadError PresetListLoader::loadPresetList()
{
    auto& presets = data::DataCenter::getInstance()->getPresets();
    auto* manager = PresetFileManager::getInstance();
    presets.clear();

    ReadError code = ReadError::noError;
    auto preset = std::make_unique<data::PresetData>();
    for (int i = 0; i < manager->getNumPresets() && code == ReadError::noError; ++i)
    {
        // Clears the reused object so nothing of the previous file carries into the next read.
        preset->initialize();
        code = PresetFileReader(*preset).read(manager->getPresetFile(i));
        if (code == ReadError::noError)
            presets.add(*preset);
    }

    data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
    data::CurrentProgramData::getInstance()->refresh();
    return code;
}
} // namespace solmira::file
