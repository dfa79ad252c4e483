#include "application/startup/ApplicationStartupProcess.h"

#include "midi/MidiDeviceManager.h"
#include "midi/transfer/MidiCommunicationManager.h"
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
    // A later search (asked for, or after the preferences changed) opens what it found, so that the
    // next edit reaches the instrument; a transfer's own search is left to the transfer.
    auto* devices = midi::MidiDeviceManager::getInstance();
    if (finished && devices->isDeviceFound() && !midi::MidiCommunicationManager::getInstance()->isCommunicating())
        devices->openPorts();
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
    // Open as soon as the instrument is found, not at the first transfer: the program selected
    // next goes to its edit buffer even when the start receives nothing (a file was opened).
    devices->openPorts();
    const auto* preferences = preferences::PreferencesData::getInstance();
    if (!suppressAutoReceive && preferences->getBool(Keys::autoReceive, true))
        host.receiveInstrumentMemory();
}
} // namespace solmira::application
