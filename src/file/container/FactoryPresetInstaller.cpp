/*
 * Installs the embedded factory preset archive only when the preset manager lists no presets.
 */
#include "file/container/FactoryPresetInstaller.h"

#include "file/container/PresetFileManager.h"

#include <SolmiraResources.h>

namespace solmira::file
{
bool FactoryPresetInstaller::installIfNoPresets()
{
    auto* manager = PresetFileManager::getInstance();
    // Any existing preset counts as success, and the user's presets are left untouched.
    if (manager->getNumPresets() > 0)
        return true;
    return manager->installFromMemory(SolmiraResources::FactoryPresets_smrapreset,
                                      static_cast<size_t>(SolmiraResources::FactoryPresets_smrapresetSize));
}
} // namespace solmira::file
