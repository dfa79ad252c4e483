/*
 * Brings the application's long-lived singletons into being one after another by calling each
 * getInstance in a fixed sequence, with the settings-folder marker check and the caller's
 * menu-manager callback placed between them.
 */
#include "application/startup/StartupSingletons.h"

#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "application/ModalDialogState.h"
#include "application/startup/DebugModeModel.h"
#include "application/userunit/UserUnitFamily.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/PresetDataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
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
    data::SelectedProgramStatus::getInstance();
    // selection() of each family returns its SelectedUserSlotStatus singleton through getInstance,
    // so this loop creates the four list selections here, in the order of UserUnitFamily::all().
    for (const auto& userList : UserUnitFamily::all())
        userList.selection();
    ApplicationUndoManager::getInstance();
    data::CurrentProgramData::getInstance();
    ModalDialogState::getInstance();
    // An empty callback is skipped, and then no menu manager is made at this point of the
    // sequence.
    if (createMenuManager)
        createMenuManager();
    data::DataChangeBroadcaster::getInstance();
    data::PresetDataChangeBroadcaster::getInstance();
    DataEditStatus::getInstance();
    LastSavedFileStatus::getInstance();
}
} // namespace solmira::application
