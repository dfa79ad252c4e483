#include "application/startup/StartupSingletons.h"

#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/SelectedProgramStatus.h"
#include "application/startup/DebugModeModel.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "localisation/CQTVResource.h"
#include "midi/MidiDeviceManager.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"

namespace x40718_application
{
void createStartupSingletons(const juce::File& settingsFolder, const std::function<void()>& createMenuManager)
{
    CQTVResource::getInstance();
    midi::MidiDeviceManager::getInstance();
    x40718_preferences::PreferencesData::getInstance();
    application::PreferencesDataChangeBroadcaster::getInstance();
    x40718_data::DataCenter::getInstance();
    DebugModeModel::applyMarkerFiles(settingsFolder);
    ui::SelectedProgramStatus::getInstance();
    for (const auto& userList : x40718_ui::UserUnitFamily::all())
        userList.selection();
    // The current program also creates the undo manager, to which it listens.
    x40718_data::CurrentProgramData::getInstance();
    ui::ModalDialogState::getInstance();
    if (createMenuManager)
        createMenuManager();
    data::DataChangeBroadcaster::getInstance();
    x40718_data::PresetDataChangeBroadcaster::getInstance();
    application::DataEditStatus::getInstance();
    application::LastSavedFileStatus::getInstance();
}
} // namespace x40718_application
