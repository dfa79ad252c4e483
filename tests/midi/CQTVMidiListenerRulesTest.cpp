/*
 * Checks how a port hands received MIDI to its listeners: the order across listeners, progress
 * before each system-exclusive message, repeated and removed registrations, and changes to the
 * list made from inside a hook. Each delivery ends with a marker to a recorder registered last.
 * Once the recorder sees the marker, every earlier listener has had its share.
 */
#include "LoopbackPortFixture.h"

#include <gmock/gmock.h>

namespace
{
using Lines = std::vector<std::string>;

class CQTVMidiListenerRulesTest : public solmira_test::LoopbackPortFixture
{
protected:
    // The fixture registers the recorder first. Removing it lets each test add it back at the end
    // of the list, where the marker reaches it last.
    CQTVMidiListenerRulesTest() { port.RemoveListener(&recorder); }

    /** Sends bytes, then the marker, and waits until the given listener saw the marker. */
    void deliverTo(solmira_test::RecordingMidiListener& last, const std::vector<std::uint8_t>& bytes)
    {
        device.send(bytes);
        device.send(solmira_test::RecordingMidiListener::marker);
        last.waitForMarker();
    }
};

/** Logs into a shared list, so that the order across listeners shows. */
struct OrderListener : CQTVMidiListener
{
    OrderListener(std::string listenerName, std::vector<std::string>& sharedLog)
        : name(std::move(listenerName))
        , log(sharedLog)
    {
    }

    void OnShortMessage(CQTVMidi&, const CQTVMidiMessage& message) override
    {
        // The marker is skipped so that the log holds only the test's own messages.
        if (message.GetBytes() != solmira_test::RecordingMidiListener::marker)
            log.push_back(name + " short");
    }
    void OnSysExMessage(CQTVMidi&, const CQTVMidiMessage&) override { log.push_back(name + " sysex"); }
    void OnSysExProgress(CQTVMidi&, int, const std::uint8_t*) override { log.push_back(name + " progress"); }

    std::string name;
    std::vector<std::string>& log;
};

TEST_F(CQTVMidiListenerRulesTest, EachListenerGetsProgressThenMessageInListOrderOnTheReceiveThread)
{
    std::vector<std::string> log; // written on the receive thread only, read after the marker
    OrderListener first("first", log), second("second", log);
    port.AddListener(&first);
    port.AddListener(&second);
    // A second registration of the same listener is kept, so it is called twice for each message.
    port.AddListener(&first);
    port.AddListener(&recorder);

    deliverTo(recorder, {0xF0, 0x01, 0xF7, 0x90, 0x3C, 0x64});
    EXPECT_EQ(log, (Lines{"first progress", "first sysex", "second progress", "second sysex", "first progress",
                          "first sysex", "first short", "second short", "first short"}));

    port.RemoveListener(&first); // the first occurrence only
    log.clear();
    deliverTo(recorder, {0xF8});
    // After removing the first occurrence, the list is second, first, recorder.
    EXPECT_EQ(log, (Lines{"second short", "first short"}));

    const auto threads = recorder.getThreads();
    ASSERT_FALSE(threads.empty());
    EXPECT_NE(threads.front(), std::this_thread::get_id()) << "delivery must not run on the sending thread";
    // Every delivery the recorder saw, in both rounds, came on one and the same thread.
    EXPECT_THAT(threads, testing::Each(threads.front()));
    port.RemoveAllListeners();
}

TEST_F(CQTVMidiListenerRulesTest, HookMayChangeTheListWithoutSkippingTheNextListener)
{
    std::vector<std::string> log;
    OrderListener late("late", log), after("after", log);
    struct SelfRemover : CQTVMidiListener
    {
        void OnShortMessage(CQTVMidi& source, const CQTVMidiMessage&) override
        {
            source.RemoveListener(this);
            source.AddListener(toAdd);
            ++calls;
        }
        CQTVMidiListener* toAdd = nullptr;
        int calls = 0;
    } remover;
    remover.toAdd = &late;

    port.AddListener(&remover);
    port.AddListener(&after);
    port.AddListener(&recorder);
    deliverTo(recorder, {0xC0, 0x05});

    EXPECT_EQ(remover.calls, 1);
    // The remover takes itself out and adds late while it is being called. after is still reached,
    // and late, now behind the recorder, gets the same message.
    EXPECT_EQ(log, (Lines{"after short", "late short"})) << "a listener added during a delivery is called at the end";

    log.clear();
    deliverTo(recorder, {0xC0, 0x06});
    // The remover is no longer in the list, so the second round does not call it.
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(log, (Lines{"after short", "late short"}));
    port.RemoveAllListeners();
}
} // namespace
