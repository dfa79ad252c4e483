#include "InstrumentPorts.h"

#include "midi/MidiDeviceManager.h"
#include "midi/port/MidiBackEndList.h"
#include "midi/sysex/SysExFormat.h"

#include <juce_events/juce_events.h>

namespace solmira_cli
{
namespace
{
const int dispatchSliceMs = 20;
}

bool InstrumentPorts::scan()
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setFamilyCode(x40718_midi::SysExFormat::instrumentFamilyCode);
    manager->setAutoScan(true);
    manager->startScan();
    while (!manager->isScanCompleted())
        juce::MessageManager::getInstance()->runDispatchLoopUntil(dispatchSliceMs);
    return manager->isDeviceFound();
}

void InstrumentPorts::useNamed(const juce::String& inName, const juce::String& outName)
{
    auto* manager = midi::MidiDeviceManager::getInstance();
    manager->setFamilyCode(x40718_midi::SysExFormat::instrumentFamilyCode);
    manager->setAutoScan(false);
    manager->setInPortName(inName);
    manager->setOutPortName(outName);
}

juce::String InstrumentPorts::getInName()
{
    return midi::port::MidiBackEndList::getDefault()
        ->getInputNames()[midi::MidiDeviceManager::getInstance()->getInDeviceIndex()];
}

juce::String InstrumentPorts::getOutName()
{
    return midi::port::MidiBackEndList::getDefault()
        ->getOutputNames()[midi::MidiDeviceManager::getInstance()->getOutDeviceIndex()];
}
} // namespace solmira_cli
