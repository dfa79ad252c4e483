#include "preferences/PreferencesDataUpdater.h"

#include "midi/MidiDeviceManager.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace x40718_preferences
{
void PreferencesDataUpdater::applyMidiPorts() const
{
    const auto* preferences = PreferencesData::getInstance();
    auto* deviceManager = midi::MidiDeviceManager::getInstance();

    if (preferences->getBool(PreferenceKeys::midiPortAutoScan, true))
    {
        deviceManager->setAutoScan(true);
        return;
    }
    deviceManager->setAutoScan(false);
    deviceManager->setInPortName(preferences->getString(PreferenceKeys::midiInPort, {}));
    deviceManager->setOutPortName(preferences->getString(PreferenceKeys::midiOutPort, {}));
}
} // namespace x40718_preferences
