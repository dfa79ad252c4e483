#include "ui/preset/PresetWindowManager.h"

#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace solmira::ui
{
namespace
{
void recordShown(bool shown)
{
    preferences::PreferencesData::getInstance()->setBool(preferences::PreferenceKeys::showPresetWindow, shown);
}
} // namespace

PresetWindowManager::~PresetWindowManager()
{
    deleteWindow();
}

void PresetWindowManager::show()
{
    cancelPendingUpdate();
    if (window == nullptr)
        window = std::make_unique<PresetWindow>(shortcuts);
    recordShown(true);
    window->toFront(true);
}

void PresetWindowManager::deleteWindow()
{
    window.reset();
}

void PresetWindowManager::handleAsyncUpdate()
{
    deleteWindow();
    recordShown(false);
}
} // namespace solmira::ui
