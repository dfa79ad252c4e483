/*
 * Checks how stored preferences reach the MIDI device manager. applyMidiPorts applies the
 * auto-scan flag and port names, applyAfterDialog also reopens ports at once, and the edit model
 * flags a manual setup that is missing a port. Two loopback endpoints give the port names
 * something to match, and both singletons are deleted after each test.
 */
#include "preferences/PreferencesDataUpdater.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/LoopbackMidiEndpoint.h"
#include "preferences/PreferencesData.h"
#include "preferences/PreferencesEditModel.h"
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
        // The manager is deleted before the preferences; both are singletons and would otherwise
        // carry over into the next test.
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

    // With scanning off, stored names pick ports directly: the second endpoint as input gives
    // index 1, and the first as output gives index 0.
    preferences->setBool("MidiPortAutoScan", false);
    solmira::preferences::PreferencesDataUpdater().applyMidiPorts();
    EXPECT_FALSE(manager->isAutoScan());
    EXPECT_EQ(manager->getInDeviceIndex(), 1);
    EXPECT_EQ(manager->getOutDeviceIndex(), 0);

    preferences->setBool("MidiPortAutoScan", true);
    solmira::preferences::PreferencesDataUpdater().applyMidiPorts();
    EXPECT_TRUE(manager->isAutoScan());
    // With scanning on, no port is chosen until a scan ends, so the index stays -1.
    EXPECT_EQ(manager->getInDeviceIndex(), -1) << "no scan has ended yet";
}

TEST_F(PreferencesDataUpdaterTest, ScanningIsTheDefault)
{
    auto* manager = MidiDeviceManager::getInstance();
    manager->setAutoScan(false);
    // No MidiPortAutoScan is stored, so the applied value comes from a default that turns scanning
    // on.
    solmira::preferences::PreferencesDataUpdater().applyMidiPorts();
    EXPECT_TRUE(manager->isAutoScan());
}

// Changed ports take effect on OK, not at the next start: the open ones close and the new ones open.
TEST_F(PreferencesDataUpdaterTest, PortsChosenInTheDialogOpenAtOnce)
{
    auto* preferences = PreferencesData::getInstance();
    auto* manager = MidiDeviceManager::getInstance();
    preferences->setBool("MidiPortAutoScan", false);
    preferences->setString("MidiInPort", "Interface");
    preferences->setString("MidiOutPort", "Interface");
    solmira::preferences::PreferencesDataUpdater().applyAfterDialog();
    EXPECT_TRUE(manager->arePortsOpen());

    // No endpoint is named Unplugged, so after the old ports close, none can open.
    preferences->setString("MidiInPort", "Unplugged");
    solmira::preferences::PreferencesDataUpdater().applyAfterDialog();
    EXPECT_FALSE(manager->arePortsOpen()) << "the old ports did not stay open";

    preferences->setString("MidiInPort", "solmira MIDI");
    solmira::preferences::PreferencesDataUpdater().applyAfterDialog();
    EXPECT_TRUE(manager->arePortsOpen());
}

TEST(PreferencesEditModelPorts, ManualModeNeedsBothPorts)
{
    solmira::test::TestSettingsFolder settings;
    const struct
    {
        bool manual;
        const char* in;
        const char* out;
        // A port is lacking only in manual mode with either name empty.
        bool lacks;
    } cases[] = {{false, "", "", false}, {true, "In", "Out", false}, {true, "", "Out", true}, {true, "In", "", true}};
    for (const auto& c : cases)
    {
        solmira::preferences::PreferencesEditModel model;
        model.manualPorts = c.manual;
        model.inPort = c.in;
        model.outPort = c.out;
        EXPECT_EQ(model.lacksAPort(), c.lacks) << c.manual << " " << c.in << " " << c.out;
    }
    // Removes any preferences instance made during the cases while the settings folder still
    // exists.
    delete PreferencesData::getInstanceWithoutCreating();
}
} // namespace
