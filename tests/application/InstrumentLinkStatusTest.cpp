/*
 * Checks how InstrumentLinkStatus follows MidiDeviceManager's port search and
 * MidiCommunicationManager's transfers, and the link state and localised one-line description it
 * gives. Each test builds the status inside a StatusLog, whose callback records getLink at every
 * notification. Searches run against a loopback endpoint named after the instrument, and the log
 * is read afterwards. The fixture forces English so the descriptions compare as strings.
 * Afterwards it deletes both manager singletons, so the next test starts with fresh managers.
 */
#include "application/InstrumentLinkStatus.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "midi/port/LoopbackMidiEndpoint.h"
#include "midi/transfer/MidiCommunicationManager.h"
#include "support/SearchAnswers.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::InstrumentLinkStatus;
using solmira::localisation::LocalisationTable;
using solmira::midi::LoopbackMidiEndpoint;
using solmira::midi::MidiDeviceManager;
using Link = InstrumentLinkStatus::Link;

/** Notes what the status said each time it told of a change. */
struct StatusLog
{
    // The callback captures this and appends the current link on every notification, so the log
    // lists states in the order reported; a StatusLog must stay where it was built.
    InstrumentLinkStatus status{[this] { links.push_back(status.getLink()); }};
    std::vector<Link> links;
};

class InstrumentLinkStatusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // English texts, so the describe results below compare exactly.
        LocalisationTable::getInstance()->loadTable(LocalisationTable::TableLanguage::english);
        manager = MidiDeviceManager::getInstance();
        manager->setFamilyCode(0x014B);
    }

    void TearDown() override
    {
        // Deleting both singletons makes the next test's getInstance build fresh managers, with no
        // earlier scan result or runner left over.
        delete solmira::midi::MidiCommunicationManager::getInstanceWithoutCreating();
        delete MidiDeviceManager::getInstanceWithoutCreating();
        // Restores the language the locale selects, for the tests that follow.
        LocalisationTable::getInstance()->loadTable(LocalisationTable::languageFromLocale());
    }

    // Makes the loopback endpoint answer device searches, so later scans find it.
    void answerSearches() { solmira::test::answerDeviceSearches(instrument); }

    bool searchAndWait()
    {
        manager->searchAgain();
        // Pumps the message loop in 5 ms slices, at most 2000 times (about 10 seconds), until the
        // scan completes; the return tells whether it did.
        for (int i = 0; i < 2000 && !manager->isScanCompleted(); ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        return manager->isScanCompleted();
    }

    LoopbackMidiEndpoint instrument{"solmira"};
    MidiDeviceManager* manager = nullptr;
};

// A start that finds no instrument says so, and what to do, without a dialog.
TEST_F(InstrumentLinkStatusTest, AFruitlessSearchShowsTheInstrumentMissingWithWhatToDo)
{
    StatusLog log;
    EXPECT_EQ(log.status.getLink(), Link::searching) << "the start's search has not ended yet";
    ASSERT_TRUE(searchAndWait());
    EXPECT_EQ(log.links, (std::vector<Link>{Link::searching, Link::notFound}));
    EXPECT_EQ(log.status.describe(),
              "solmira not found on any MIDI port: check the cable, or choose the ports in Preferences");
}

// Plugged in afterwards, "Search for the Instrument" finds it; the lamps name its ports.
TEST_F(InstrumentLinkStatusTest, ASearchThatFindsTheInstrumentNamesItsPorts)
{
    StatusLog log;
    // The first search ends with nothing found because the endpoint doesn't answer yet; the second
    // search, after answerSearches, finds it.
    ASSERT_TRUE(searchAndWait());
    answerSearches();
    ASSERT_TRUE(searchAndWait());
    EXPECT_EQ(log.status.getLink(), Link::found);
    EXPECT_EQ(log.status.describe(), juce::CharPointer_UTF8("solmira found: MIDI IN \xe2\x80\x9csolmira\xe2\x80\x9d, "
                                                            "MIDI OUT \xe2\x80\x9csolmira\xe2\x80\x9d"));
}

TEST_F(InstrumentLinkStatusTest, ManualPortsAreFoundOnlyWhenBothAreThere)
{
    const struct
    {
        const char* in;
        const char* out;
        Link link;
    } cases[] = {{"solmira", "solmira", Link::found}, {"gone", "solmira", Link::notFound}, {"", "", Link::notFound}};
    // With auto scan off, searchAgain settles on the named ports at once, so the link is checked
    // right after it without running the message loop.
    manager->setAutoScan(false);
    StatusLog log;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.in) + " / " + c.out);
        manager->setInPortName(c.in);
        manager->setOutPortName(c.out);
        manager->searchAgain();
        EXPECT_EQ(log.status.getLink(), c.link);
        // The ports are open exactly when the link is found.
        EXPECT_EQ(manager->arePortsOpen(), c.link == Link::found);
    }
    // Only the last case's description is checked, which is the wording for manually chosen ports.
    EXPECT_EQ(log.status.describe(),
              "The MIDI ports chosen in Preferences are not there: check the cable, or choose other ports");
}

/** Notes whether the status told of a transfer while it ran. */
struct TransferWatchingRunner : solmira::midi::MidiCommunicationRunner
{
    explicit TransferWatchingRunner(StatusLog& logToRead)
        : log(logToRead)
    {
    }

    // Runs in the middle of the transfer, so it samples the status while the transfer is going;
    // returning canceled ends the transfer right away.
    solmira::midi::MidiCommunicationResult run(const juce::String&, solmira::midi::MidiCommunicationProcess&) override
    {
        transferringWhileRunning = log.status.isTransferring();
        describedWhileRunning = log.status.describe();
        return solmira::midi::MidiCommunicationResult::canceled;
    }

    StatusLog& log;
    bool transferringWhileRunning = false;
    juce::String describedWhileRunning;
};

TEST_F(InstrumentLinkStatusTest, ATransferLightsTheLowerLampWhileItRuns)
{
    StatusLog log;
    auto* transfers = solmira::midi::MidiCommunicationManager::getInstance();
    auto runner = std::make_unique<TransferWatchingRunner>(log);
    auto& watching = *runner;
    transfers->setRunner(std::move(runner));
    solmira::data::UserData userData;
    // The status notifies once when the transfer starts and once when it ends, which gives the two
    // log entries counted below.
    transfers->receiveUserData(userData);
    EXPECT_TRUE(watching.transferringWhileRunning);
    EXPECT_EQ(watching.describedWhileRunning, juce::CharPointer_UTF8("Transferring data with the solmira\xe2\x80\xa6"));
    // Once run has returned, the transfer flag is down again.
    EXPECT_FALSE(log.status.isTransferring());
    EXPECT_EQ(log.links.size(), 2u) << "told at the start and at the end";
}
} // namespace
