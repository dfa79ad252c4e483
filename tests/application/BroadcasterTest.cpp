/*
 * Checks the delivery rules of the change broadcasters. Data change notifications wait for the
 * message loop, collapse into one delivery per turn, and arrive in registration order. Each
 * registration counts separately, and a listener added during a delivery is first called on the
 * next one. Undo manager steps notify data observers, and the edit and last-saved-file statuses
 * notify only on a real change. All of these are shared singletons, so every test removes its
 * stack-held listeners before returning.
 */
#include "application/ApplicationUndoManager.h"
#include "application/DataEditStatus.h"
#include "application/LastSavedFileStatus.h"
#include "data/DataChangeBroadcaster.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::test::dispatchPendingMessages;

// Appends its name to a log shared by several observers, so one log shows both how many deliveries
// came and in what order.
struct CountingDataObserver : solmira::data::DataChangeObserver
{
    void dataChanged() override { calls.push_back(name); }
    // A reference into the fixture's log, which must outlive the observer.
    std::vector<std::string>& calls;
    std::string name;
    CountingDataObserver(std::vector<std::string>& log, std::string observerName)
        : calls(log)
        , name(std::move(observerName))
    {
    }
};

struct EditStatusCounter : solmira::application::DataEditStatusListener
{
    void dataEditStatusChanged() override { ++count; }
    int count = 0;
};

struct FileStatusCounter : solmira::application::LastSavedFileStatusListener
{
    void lastSavedFileChanged() override { ++count; }
    int count = 0;
};

// Changes nothing and always succeeds, so any notification seen must come from the undo manager
// rather than from the action.
struct NoOpAction : juce::UndoableAction
{
    bool perform() override { return true; }
    bool undo() override { return true; }
};

class BroadcasterTest : public testing::Test
{
protected:
    // Drains messages still queued from earlier tests, so their deliveries don't land in this
    // test's log.
    void SetUp() override { dispatchPendingMessages(); }
    std::vector<std::string> calls;
};

TEST_F(BroadcasterTest, ChangesInOneTurnArriveOnceInRegistrationOrder)
{
    CountingDataObserver first(calls, "first"), second(calls, "second");
    auto* broadcaster = solmira::data::DataChangeBroadcaster::getInstance();
    broadcaster->addListener(&first);
    broadcaster->addListener(&second);

    // Three notifications before the loop runs give one call per listener, not three, as the
    // expected log shows.
    broadcaster->notifyDataChanged();
    broadcaster->notifyDataChanged();
    broadcaster->notifyDataChanged();
    EXPECT_TRUE(calls.empty()) << "delivery must wait for the message loop";
    dispatchPendingMessages();

    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Removing both before they go out of scope keeps the singleton from holding pointers to
    // destroyed objects.
    broadcaster->removeListener(&first);
    broadcaster->removeListener(&second);
}

TEST_F(BroadcasterTest, ListenerRegisteredTwiceIsCalledTwiceAndRemovedTwice)
{
    CountingDataObserver observer(calls, "twice");
    auto* broadcaster = solmira::data::DataChangeBroadcaster::getInstance();
    // The same pointer is added twice, and the list keeps both entries instead of ignoring the
    // second.
    broadcaster->addListener(&observer);
    broadcaster->addListener(&observer);
    broadcaster->notifyDataChanged();
    dispatchPendingMessages();
    EXPECT_EQ(calls.size(), 2u);

    // One removal drops one of the two registrations, so the next delivery still calls the
    // observer once, for 3 calls in all.
    broadcaster->removeListener(&observer);
    broadcaster->notifyDataChanged();
    dispatchPendingMessages();
    EXPECT_EQ(calls.size(), 3u);

    broadcaster->removeListener(&observer);
    broadcaster->removeListener(&observer); // not in the list any more: nothing happens
    // The second removal took the last entry, so the list is empty.
    EXPECT_EQ(broadcaster->getNumListeners(), 0u);
}

TEST_F(BroadcasterTest, ListenerAddedDuringDeliveryWaitsForTheNextOne)
{
    auto* broadcaster = solmira::data::DataChangeBroadcaster::getInstance();
    CountingDataObserver late(calls, "late");
    // Adds the late observer from inside its first delivery; the flag keeps it from adding the
    // observer again on the next one.
    struct Adder : solmira::data::DataChangeObserver
    {
        void dataChanged() override
        {
            if (!added)
                solmira::data::DataChangeBroadcaster::getInstance()->addListener(toAdd);
            added = true;
        }
        solmira::data::DataChangeObserver* toAdd = nullptr;
        bool added = false;
    } adder;
    adder.toAdd = &late;

    broadcaster->addListener(&adder);
    broadcaster->notifyDataChanged();
    dispatchPendingMessages();
    // The late observer joined during this delivery but is not called in the same pass.
    EXPECT_TRUE(calls.empty());

    broadcaster->notifyDataChanged();
    dispatchPendingMessages();
    // Only the late observer writes to the log, so the next delivery shows it alone.
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
    broadcaster->removeListener(&adder);
    broadcaster->removeListener(&late);
}

TEST_F(BroadcasterTest, UndoableActionNotifiesDataObserversEvenWhenItDoesNotSignal)
{
    CountingDataObserver observer(calls, "observer");
    auto* broadcaster = solmira::data::DataChangeBroadcaster::getInstance();
    broadcaster->addListener(&observer);

    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    undoManager->beginNewTransaction("Test");
    // Performing through the undo manager brings one data notification even though NoOpAction
    // never calls the broadcaster, and undo brings another.
    undoManager->perform(new NoOpAction());
    dispatchPendingMessages();
    EXPECT_EQ(calls.size(), 1u);

    undoManager->undo();
    dispatchPendingMessages();
    EXPECT_EQ(calls.size(), 2u);

    // Dropping the history keeps the NoOpAction out of later tests' undo steps.
    undoManager->clearUndoHistory();
    broadcaster->removeListener(&observer);
}

TEST_F(BroadcasterTest, EditStatusSignalsOnlyRealChanges)
{
    auto* status = solmira::application::DataEditStatus::getInstance();
    // Brings the shared status to unmodified and drains that notification before the counter is
    // attached.
    status->clearModified();
    dispatchPendingMessages();
    EditStatusCounter counter;
    status->addListener(&counter);

    status->clearModified();
    dispatchPendingMessages();
    EXPECT_EQ(counter.count, 0) << "clearing an unmodified status must not notify";

    // The two setModified calls notify once, because only the step from unmodified to modified is
    // a change.
    status->setModified();
    dispatchPendingMessages();
    status->setModified();
    dispatchPendingMessages();
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(status->isModified());

    status->clearModified();
    dispatchPendingMessages();
    EXPECT_EQ(counter.count, 2);
    EXPECT_FALSE(status->isModified());
    status->removeListener(&counter);
}

TEST_F(BroadcasterTest, LastSavedFileSignalsOnlyANewPath)
{
    auto* status = solmira::application::LastSavedFileStatus::getInstance();
    // An empty path means no file, as hasFile confirms, and the notification it causes is drained
    // before counting starts.
    status->setFile({});
    dispatchPendingMessages();
    FileStatusCounter counter;
    status->addListener(&counter);
    EXPECT_FALSE(status->hasFile());

    status->setFile("/music/a.smralib");
    dispatchPendingMessages();
    // Setting the same path a second time does not notify.
    status->setFile("/music/a.smralib");
    dispatchPendingMessages();
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(status->hasFile());
    EXPECT_EQ(status->getFile(), "/music/a.smralib");

    // Going back to no file is a change and notifies.
    status->setFile({});
    dispatchPendingMessages();
    EXPECT_EQ(counter.count, 2);
    status->removeListener(&counter);
}
} // namespace
