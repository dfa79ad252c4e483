/*
 * Points the MIDI device manager singleton at the instrument's ports, either by a search or by
 * names given by the user, and reads back the names of the ports in use. Both ways set the
 * instrument's family code first. The names come from the default back-end list, looked up by the
 * manager's current device indices.
 */
#include "InstrumentPorts.h"

#include "base/MessageLoop.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/sysex/SysExFormat.h"

namespace solmira::cli
{
bool InstrumentPorts::scan()
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setFamilyCode(midi::SysExFormat::instrumentFamilyCode);
    manager->setAutoScan(true);
    manager->startScan();
    // Runs the message loop on this thread, which blocks until the manager reports that the scan
    // has ended.
    base::runMessageLoopUntil([manager] { return manager->isScanCompleted(); });
    return manager->isDeviceFound();
}

void InstrumentPorts::useNamed(const juce::String& inName, const juce::String& outName)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setFamilyCode(midi::SysExFormat::instrumentFamilyCode);
    manager->setAutoScan(false);
    manager->setInPortName(inName);
    manager->setOutPortName(outName);
}

juce::String InstrumentPorts::getInName()
{
    // Looks up the manager's input device index in the back end's list of input names.
    return midi::MidiBackEndList::getDefault()
        ->getInputNames()[midi::MidiDeviceManager::getInstance()->getInDeviceIndex()];
}

juce::String InstrumentPorts::getOutName()
{
    return midi::MidiBackEndList::getDefault()
        ->getOutputNames()[midi::MidiDeviceManager::getInstance()->getOutDeviceIndex()];
}
} // namespace solmira::cli
