/*
 * Tests MidiDeviceManager over loopback endpoints in two modes. In manual mode the in and out port
 * names are set directly. In automatic mode openPorts() first starts a device search, run from the
 * message loop and answered by the instrument endpoint once answerSearches() is called. Each test
 * gets a fresh singleton, deleted in TearDown, and checks when ports are opened, kept, closed and
 * searched for again.
 */
#include "midi/MidiDeviceManager.h"
#include "midi/port/LoopbackMidiEndpoint.h"
#include "support/SearchAnswers.h"

#include <gtest/gtest.h>

namespace
{
using solmira::midi::LoopbackMidiEndpoint;
using solmira::midi::MidiDeviceManager;

struct ScanFinishCounter : solmira::midi::MidiDeviceManagerListener
{
    void deviceScanFinished() override
    {
        ++count;
        // Captures the global scan flag at the moment of the notification, to check the order of
        // clearing and notifying.
        flagWhenTold = solmira::midi::deviceScanInProgress;
    }
    int count = 0;
    bool flagWhenTold = true;
};

class MidiDeviceManagerTest : public testing::Test
{
protected:
    void SetUp() override { manager = MidiDeviceManager::getInstance(); }
    // Deleting the singleton makes the next getInstance() build a new one, so no state carries
    // over between tests.
    void TearDown() override { delete MidiDeviceManager::getInstanceWithoutCreating(); }

    void answerSearches() { solmira::test::answerDeviceSearches(instrument); }

    /** Turns the message loop until the scan that runs has ended; false when it never does. */
    bool waitForScan()
    {
        // At most 2000 turns of 5 ms each, about 10 seconds.
        for (int i = 0; i < 2000 && !manager->isScanCompleted(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return manager->isScanCompleted();
    }

    // Created first, Other Interface is index 0, and solmira is index 1.
    LoopbackMidiEndpoint other{"Other Interface"};
    LoopbackMidiEndpoint instrument{"solmira"};
    MidiDeviceManager* manager = nullptr;
};

TEST_F(MidiDeviceManagerTest, ManualModeOpensTheNamedPortsOnceAndKeepsThem)
{
    manager->setAutoScan(false);
    manager->setInPortName("solmira");
    manager->setOutPortName("solmira");
    EXPECT_TRUE(manager->isDeviceFound());
    EXPECT_EQ(manager->getInDeviceIndex(), 1);
    EXPECT_EQ(manager->getOutDeviceIndex(), 1);

    ASSERT_TRUE(manager->openPorts());
    EXPECT_EQ(instrument.getNumOpenInputs(), 1);
    EXPECT_EQ(instrument.getNumOpenOutputs(), 1);

    manager->setInPortName("Other Interface");
    manager->setOutPortName("Other Interface");
    EXPECT_TRUE(manager->openPorts()) << "open ports stay as they are";
    // The new names are not applied while ports are open, so the instrument stays the only device
    // open.
    EXPECT_EQ(instrument.getNumOpenInputs(), 1);
    EXPECT_EQ(other.getNumOpenInputs(), 0);

    manager->closePorts();
    EXPECT_FALSE(manager->arePortsOpen());
    EXPECT_EQ(instrument.getNumOpenInputs(), 0);
    EXPECT_EQ(instrument.getNumOpenOutputs(), 0);
}

TEST_F(MidiDeviceManagerTest, ManualModeWithAMissingPortOpensNothing)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    // A missing input, a missing output, empty names and a name in the wrong case all count as
    // missing.
    const Case cases[] = {{"gone", "solmira"}, {"solmira", "gone"}, {"", ""}, {"SOLMIRA", "SOLMIRA"}};
    manager->setAutoScan(false);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.in) + " / " + c.out);
        manager->setInPortName(c.in);
        manager->setOutPortName(c.out);
        // Manual mode reports a device found and a working driver even when the names match
        // nothing; only openPorts() fails.
        EXPECT_TRUE(manager->isDeviceFound());
        EXPECT_TRUE(manager->checkUsbMidiDriver());
        EXPECT_FALSE(manager->openPorts());
        EXPECT_FALSE(manager->arePortsOpen());
        EXPECT_EQ(instrument.getNumOpenInputs(), 0) << "an input opened without its output is closed again";
        EXPECT_EQ(instrument.getNumOpenOutputs(), 0);
    }
    manager->setInPortName("gone");
    EXPECT_EQ(manager->getInDeviceIndex(), -1);
}

TEST_F(MidiDeviceManagerTest, AutomaticModeScansOnTheFirstOpenThenOpensWhatItFound)
{
    answerSearches();
    ScanFinishCounter finished;
    manager->addListener(&finished);
    manager->setFamilyCode(0x014B);

    // The first open in automatic mode fails at once and starts the search rather than waiting for
    // it.
    EXPECT_FALSE(manager->openPorts());
    EXPECT_TRUE(solmira::midi::deviceScanInProgress);
    EXPECT_FALSE(manager->isScanCompleted());
    EXPECT_EQ(manager->getInDeviceIndex(), -1);

    for (int i = 0; i < 2000 && finished.count == 0; ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    ASSERT_EQ(finished.count, 1);
    EXPECT_FALSE(finished.flagWhenTold) << "the flag is cleared before the listeners hear of the end";
    EXPECT_FALSE(solmira::midi::deviceScanInProgress);
    EXPECT_TRUE(manager->isScanCompleted());
    EXPECT_TRUE(manager->isDeviceFound());
    // The search settled on solmira, at index 1, for both directions.
    EXPECT_EQ(manager->getInDeviceIndex(), 1);
    EXPECT_EQ(manager->getOutDeviceIndex(), 1);

    ASSERT_TRUE(manager->openPorts());
    EXPECT_TRUE(manager->getPort().isInputOpen());
    EXPECT_EQ(instrument.getNumOpenInputs(), 1);
    EXPECT_EQ(instrument.getNumOpenOutputs(), 1);
    EXPECT_EQ(other.getNumOpenInputs(), 0);
    manager->removeListener(&finished);
}

// Ports that led nowhere are not kept: the next transfer searches again instead of timing out.
TEST_F(MidiDeviceManagerTest, AutomaticModeSearchesAgainAfterATimeOutOrAFruitlessSearch)
{
    manager->setFamilyCode(0x014B);
    // No answers yet, so this search ends with nothing found.
    EXPECT_FALSE(manager->openPorts());
    ASSERT_TRUE(waitForScan());
    EXPECT_FALSE(manager->openPorts()) << "the instrument did not answer";
    EXPECT_TRUE(manager->isScanCompleted()) << "a fruitless search is not repeated at once";

    answerSearches();
    // Now that the instrument answers, the fruitless result is dropped and a new search starts.
    EXPECT_FALSE(manager->openPorts());
    EXPECT_FALSE(manager->isScanCompleted()) << "the next transfer searches again";
    ASSERT_TRUE(waitForScan());
    ASSERT_TRUE(manager->openPorts());

    EXPECT_TRUE(manager->openPorts()) << "working ports are kept";
    EXPECT_TRUE(manager->isScanCompleted());

    // A timeout closes the ports and marks the search as not done.
    manager->transferTimedOut();
    EXPECT_FALSE(manager->openPorts());
    EXPECT_FALSE(manager->arePortsOpen());
    EXPECT_FALSE(manager->isScanCompleted()) << "the next transfer searches first";
    ASSERT_TRUE(waitForScan());
    EXPECT_TRUE(manager->openPorts());
    EXPECT_EQ(instrument.getNumOpenInputs(), 1);
}

TEST_F(MidiDeviceManagerTest, ManualModeReopensTheNamedPortsOfAReplugedDeviceAfterATimeOut)
{
    auto replugged = std::make_unique<LoopbackMidiEndpoint>("Replugged");
    manager->setAutoScan(false);
    manager->setInPortName("Replugged");
    manager->setOutPortName("Replugged");
    ASSERT_TRUE(manager->openPorts());

    // The new endpoint is built before the old one is destroyed. What remains is a device of the
    // same name that the open port no longer reaches.
    replugged = std::make_unique<LoopbackMidiEndpoint>("Replugged");
    EXPECT_FALSE(manager->getPort().send(solmira::midi::RawMidiMessage{0xC0, 0x05})) << "the old device is gone";
    manager->transferTimedOut();
    // After the timeout, manual mode reopens the ports by name and finds the new endpoint.
    ASSERT_TRUE(manager->openPorts());
    EXPECT_FALSE(solmira::midi::deviceScanInProgress) << "no search in manual mode";
    EXPECT_EQ(replugged->getNumOpenInputs(), 1);
    EXPECT_EQ(replugged->getNumOpenOutputs(), 1);
}
} // namespace
