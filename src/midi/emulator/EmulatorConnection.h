#pragma once

#include "midi/emulator/InstrumentEmulator.h"

#include <juce_core/juce_core.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solmira::midi
{
/** Joins an InstrumentEmulator to a MIDI byte stream: it gathers the incoming bytes into whole
    system-exclusive messages, hands each to the emulator and sends the answers, in order, on a
    thread of its own, each no sooner than its delay says.

    Where sending only queues (a JACK port, written out by the process callback), answers due at
    once may be sent from inside receive() instead, so that they leave in the cycle of their request.

    Bytes outside a system-exclusive message (notes, clock) are ignored; a message longer than
    maxMessageSize is dropped whole. An answer that is late holds back the answers after it, as a
    busy instrument would.
*/
class EmulatorConnection
{
public:
    /** Sends one complete message; called on the connection's thread, or inside receive() with
        AnswerThread::receiving, never on two threads at once. */
    using SendFunction = std::function<void(const std::uint8_t* bytes, int count)>;
    /** Receives one line per exchange; called on the thread that calls receive(). */
    using LogFunction = std::function<void(const juce::String& line)>;

    /** Larger than any message of the protocol, user unit dumps included. */
    static constexpr std::size_t maxMessageSize = 1 << 20;

    /** Where answers due at once are sent: receiving must only be chosen where sending merely
        queues, as a port that delivers on the spot would call receive() again from inside it. */
    enum class AnswerThread
    {
        connection,
        receiving
    };

    /** Starts the sending thread; emulator must outlive the connection. */
    EmulatorConnection(InstrumentEmulator& emulator, SendFunction send, LogFunction log = {},
                       AnswerThread immediateAnswers = AnswerThread::connection);

    /** Stops the sending thread; answers not yet sent are dropped. */
    ~EmulatorConnection();

    /** Takes bytes as they arrive; one caller at a time (a port's receive thread). */
    void receive(const std::uint8_t* bytes, int count);

    /** Blocks until every answer handed over so far is sent or timeoutMs passed; true when all were. */
    bool waitUntilSent(int timeoutMs);

private:
    using Clock = std::chrono::steady_clock;

    struct Outgoing
    {
        Clock::time_point due;
        juce::MemoryBlock message;
    };

    void handleMessage();
    void sendLoop();

    InstrumentEmulator& emulator;
    const SendFunction send;
    const LogFunction log;
    const AnswerThread immediateAnswers;

    std::vector<std::uint8_t> incoming;
    bool inMessage = false;
    bool overflowed = false;

    std::mutex lock;
    std::condition_variable changed;
    std::deque<Outgoing> outgoing;
    bool sending = false;
    bool stopping = false;
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(EmulatorConnection)
};
} // namespace solmira::midi
