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
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesDataChangeBroadcaster.h"

namespace solmira::application
{
void createStartupSingletons(const juce::File& settingsFolder, const std::function<void()>& createMenuManager)
{
    localisation::LocalisationTable::getInstance();
    midi::MidiDeviceManager::getInstance();
    preferences::PreferencesData::getInstance();
    preferences::PreferencesDataChangeBroadcaster::getInstance();
    data::DataCenter::getInstance();
    DebugModeModel::applyMarkerFiles(settingsFolder);
    SelectedProgramStatus::getInstance();
    for (const auto& userList : UserUnitFamily::all())
        userList.selection();
    // The current program also creates the undo manager, to which it listens.
    data::CurrentProgramData::getInstance();
    ModalDialogState::getInstance();
    if (createMenuManager)
        createMenuManager();
    data::DataChangeBroadcaster::getInstance();
    data::PresetDataChangeBroadcaster::getInstance();
    DataEditStatus::getInstance();
    LastSavedFileStatus::getInstance();
}
} // namespace solmira::application
