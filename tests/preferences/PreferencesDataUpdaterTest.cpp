#include "preferences/PreferencesDataUpdater.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/LoopbackMidiEndpoint.h"
#include "preferences/PreferencesData.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::midi::MidiDeviceManager;
using solmira::preferences::PreferencesData;

class PreferencesDataUpdaterTest : public testing::Test
{
protected:
    void TearDown() override
    {
        delete MidiDeviceManager::getInstanceWithoutCreating();
        delete PreferencesData::getInstanceWithoutCreating();
    }

    solmira::test::TestSettingsFolder settings;
    solmira::midi::LoopbackMidiEndpoint first{"Interface"};
    solmira::midi::LoopbackMidiEndpoint second{"solmira MIDI"};
};

TEST_F(PreferencesDataUpdaterTest, AppliesTheStoredPortChoice)
{
    auto* preferences = PreferencesData::getInstance();
    auto* manager = MidiDeviceManager::getInstance();
    preferences->setString("MidiInPort", "solmira MIDI");
    preferences->setString("MidiOutPort", "Interface");

    preferences->setBool("MidiPortAutoScan", false);
    solmira::preferences::PreferencesDataUpdater().applyMidiPorts();
    EXPECT_FALSE(manager->isAutoScan());
    EXPECT_EQ(manager->getInDeviceIndex(), 1);
    EXPECT_EQ(manager->getOutDeviceIndex(), 0);

    preferences->setBool("MidiPortAutoScan", true);
    solmira::preferences::PreferencesDataUpdater().applyMidiPorts();
    EXPECT_TRUE(manager->isAutoScan());
    EXPECT_EQ(manager->getInDeviceIndex(), -1) << "no scan has ended yet";
}

TEST_F(PreferencesDataUpdaterTest, ScanningIsTheDefault)
{
    auto* manager = MidiDeviceManager::getInstance();
    manager->setAutoScan(false);
    solmira::preferences::PreferencesDataUpdater().applyMidiPorts();
    EXPECT_TRUE(manager->isAutoScan());
}
} // namespace
