#include "application/startup/ApplicationStartupProcess.h"

#include "midi/MidiDeviceManager.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"

namespace solmira::application
{
namespace Keys = preferences::PreferenceKeys;

ApplicationStartupProcess::ApplicationStartupProcess(Host& hostToUse)
    : host(hostToUse)
{
    midi::MidiDeviceManager::getInstance()->addListener(this);
}

ApplicationStartupProcess::~ApplicationStartupProcess()
{
    cancelPendingUpdate();
    if (auto* manager = midi::MidiDeviceManager::getInstanceWithoutCreating())
        manager->removeListener(this);
}

void ApplicationStartupProcess::start()
{
    if (finished)
        return;
    auto* preferences = preferences::PreferencesData::getInstance();
    if (preferences->getBool(Keys::showPresetWindow, true))
        host.showPresetWindow();

    if (!preferences->getBool(Keys::midiPortAutoScan, true))
        triggerAsyncUpdate();
    else
        midi::MidiDeviceManager::getInstance()->startScan();
}

void ApplicationStartupProcess::deviceScanFinished()
{
    scanFinished = true;
    triggerAsyncUpdate();
}

void ApplicationStartupProcess::handleAsyncUpdate()
{
    if (finished)
        return;
    finished = true;
    auto* devices = midi::MidiDeviceManager::getInstance();
    if (!devices->isDeviceFound())
        return;
    // Open at start, not at the first transfer, so that the program selected next goes to the edit
    // buffer even when the start receives nothing (a file was opened). A scan that found the
    // instrument has opened its ports already; the ports named in manual mode open here.
    devices->openPorts();
    const auto* preferences = preferences::PreferencesData::getInstance();
    if (!suppressAutoReceive && preferences->getBool(Keys::autoReceive, true))
        host.receiveInstrumentMemory();
}
} // namespace solmira::application
