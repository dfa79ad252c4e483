#pragma once

#include "localisation/CQTVResource.h"
#include "midi/MidiDeviceManager.h"
#include "midi/sysex/SysExFormat.h"

namespace solmira_test
{
/** Prepares a transfer test: English texts, and the device manager set to reach the instrument on
    the ports named in and out, without a device scan. */
inline void useInstrumentPorts(const juce::String& in, const juce::String& out)
{
    CQTVResource::getInstance()->loadTable(CQTVResource::TableLanguage::english);
    auto* devices = midi::MidiDeviceManager::getInstance();
    devices->setFamilyCode(x40718_midi::SysExFormat::instrumentFamilyCode);
    devices->setAutoScan(false);
    devices->setInPortName(in);
    devices->setOutPortName(out);
}
} // namespace solmira_test
