/*
 * Checks the rules MidiPort follows when it calls its listeners. Each listener gets its sysex
 * progress and then the message before the next listener is called, and the calls go in list order
 * with duplicates. Removal takes only the first occurrence, and every delivery runs on one receive
 * thread that is not the sender's. A hook may change the list while a message is being delivered.
 * LoopbackPortFixture supplies port, device and recorder.
 */
#include "LoopbackPortFixture.h"

#include <gmock/gmock.h>

namespace
{
using Lines = std::vector<std::string>;

class MidiPortListenerRulesTest : public solmira::test::LoopbackPortFixture
{
protected:
    // The fixture's recorder is taken off the list so each test adds it back last; its marker then
    // arrives only after every earlier listener has run.
    MidiPortListenerRulesTest() { port.removeListener(&recorder); }

    /** Sends bytes, then the marker, and waits until the given listener saw the marker. */
    void deliverTo(solmira::test::RecordingMidiListener& last, const std::vector<std::uint8_t>& bytes)
    {
        // The marker is sent after the bytes, and listeners are called in list order, so once last
        // has seen it every listener ahead of last has handled the bytes.
        device.send(bytes);
        device.send(solmira::test::RecordingMidiListener::marker);
        last.waitForMarker();
    }
};

/** Logs into a shared list, so that the order across listeners shows. */
struct OrderListener : solmira::midi::MidiPortListener
{
    OrderListener(std::string listenerName, std::vector<std::string>& sharedLog)
        : name(std::move(listenerName))
        , log(sharedLog)
    {
    }

    void shortMessageReceived(solmira::midi::MidiPort&, const solmira::midi::RawMidiMessage& message) override
    {
        // The marker reaches every listener, so it is filtered out here to keep the log to the
        // test's own bytes.
        if (message.getBytes() != solmira::test::RecordingMidiListener::marker)
            log.push_back(name + " short");
    }
    // A sysex also produces progress calls, and both are logged so their order relative to each
    // other shows.
    void sysExMessageReceived(solmira::midi::MidiPort&, const solmira::midi::RawMidiMessage&) override
    {
        log.push_back(name + " sysex");
    }
    void sysExProgress(solmira::midi::MidiPort&, int, const std::uint8_t*) override
    {
        log.push_back(name + " progress");
    }

    std::string name;
    std::vector<std::string>& log;
};

TEST_F(MidiPortListenerRulesTest, EachListenerGetsProgressThenMessageInListOrderOnTheReceiveThread)
{
    std::vector<std::string> log; // written on the receive thread only, read after the marker
    OrderListener first("first", log), second("second", log);
    port.addListener(&first);
    port.addListener(&second);
    // first is on the list twice, at positions 0 and 2, so it is called twice for every message.
    port.addListener(&first);
    port.addListener(&recorder);

    deliverTo(recorder, {0xF0, 0x01, 0xF7, 0x90, 0x3C, 0x64});
    // The sysex F0 01 F7 goes to each listener, as progress then message, before the next listener
    // is called. The note-on 90 3C 64 then goes to the same three entries in the same order.
    EXPECT_EQ(log, (Lines{"first progress", "first sysex", "second progress", "second sysex", "first progress",
                          "first sysex", "first short", "second short", "first short"}));

    // Only the entry at position 0 goes, leaving second followed by first.
    port.removeListener(&first); // the first occurrence only
    log.clear();
    deliverTo(recorder, {0xF8});
    EXPECT_EQ(log, (Lines{"second short", "first short"}));

    const auto threads = recorder.getThreads();
    ASSERT_FALSE(threads.empty());
    // Every hook call is recorded with its thread; all must share one thread, and that thread must
    // not be the test's own.
    EXPECT_NE(threads.front(), std::this_thread::get_id()) << "delivery must not run on the sending thread";
    EXPECT_THAT(threads, testing::Each(threads.front()));
    port.removeAllListeners();
}

TEST_F(MidiPortListenerRulesTest, HookMayChangeTheListWithoutSkippingTheNextListener)
{
    std::vector<std::string> log;
    OrderListener late("late", log), after("after", log);
    struct SelfRemover : solmira::midi::MidiPortListener
    {
        // Removes itself and adds late from inside its own delivery; after must still be called
        // for the same message.
        void shortMessageReceived(solmira::midi::MidiPort& source, const solmira::midi::RawMidiMessage&) override
        {
            source.removeListener(this);
            source.addListener(toAdd);
            ++calls;
        }
        solmira::midi::MidiPortListener* toAdd = nullptr;
        int calls = 0;
    } remover;
    remover.toAdd = &late;

    port.addListener(&remover);
    port.addListener(&after);
    port.addListener(&recorder);
    deliverTo(recorder, {0xC0, 0x05});

    EXPECT_EQ(remover.calls, 1);
    // late is added during the delivery and is appended to the end of the list, so it also
    // receives the message that caused the addition.
    EXPECT_EQ(log, (Lines{"after short", "late short"})) << "a listener added during a delivery is called at the end";

    log.clear();
    deliverTo(recorder, {0xC0, 0x06});
    // remover is no longer on the list, so its count stays at 1; after and late keep their order.
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(log, (Lines{"after short", "late short"}));
    port.removeAllListeners();
}
} // namespace
