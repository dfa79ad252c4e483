#pragma once

#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "midi/sysex/SysExFormat.h"

namespace solmira::test
{
/** Prepares a transfer test: English texts, and the device manager set to reach the instrument on
    the ports named in and out, without a device scan. */
inline void useInstrumentPorts(const juce::String& in, const juce::String& out)
{
    localisation::LocalisationTable::getInstance()->loadTable(localisation::LocalisationTable::TableLanguage::english);
    auto* devices = midi::MidiDeviceManager::getInstance();
    devices->setFamilyCode(midi::SysExFormat::instrumentFamilyCode);
    devices->setAutoScan(false);
    devices->setInPortName(in);
    devices->setOutPortName(out);
}
} // namespace solmira::test
