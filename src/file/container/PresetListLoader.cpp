#include "file/container/PresetListLoader.h"

#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "file/FileErrorCodes.h"
#include "file/container/PresetFileManager.h"
#include "file/container/PresetFileReader.h"

namespace x40718_file
{
int PresetListLoader::loadPresetList()
{
    auto& presets = x40718_data::DataCenter::getInstance()->getPresets();
    auto* manager = PresetFileManager::getInstance();
    presets.clear();

    int code = readErrorNoError;
    auto preset = std::make_unique<x40718_data::PresetData>();
    for (int i = 0; i < manager->getNumPresets() && code == readErrorNoError; ++i)
    {
        preset->initialize();
        code = PresetFileReader(*preset).read(manager->getPresetFile(i));
        if (code == readErrorNoError)
            presets.add(*preset);
    }

    x40718_data::PresetDataChangeBroadcaster::getInstance()->notifyPresetDataChanged();
    x40718_data::CurrentProgramData::getInstance()->refresh();
    return code;
}
} // namespace x40718_file
