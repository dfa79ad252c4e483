/*
 * Connects an instrument emulator to a byte stream. receive() assembles system-exclusive messages
 * from incoming bytes and hands each complete one to the emulator, which returns answers with
 * delays. A thread started in the constructor sends queued answers once they are due. One mutex
 * and condition variable guard the outgoing queue, the sending flag and the stop flag, which
 * handleMessage, waitUntilSent, sendLoop and the destructor share.
 */
#include "midi/emulator/EmulatorConnection.h"

#include "midi/sysex/SysExFormat.h"

namespace solmira::midi
{
namespace
{
/** Status bytes from here on are real-time messages, which may sit inside a system-exclusive one. */
constexpr std::uint8_t firstRealTimeStatus = 0xF8;
// Any status byte other than end of exclusive aborts the message being assembled.
constexpr std::uint8_t statusBit = 0x80;
/** The idle thread looks for the stop request at least this often. */
constexpr std::chrono::seconds idleWait{1};
} // namespace

EmulatorConnection::EmulatorConnection(InstrumentEmulator& emulator, SendFunction send, LogFunction log,
                                       AnswerThread immediateAnswers)
    : emulator(emulator)
    , send(std::move(send))
    , log(std::move(log))
    , immediateAnswers(immediateAnswers)
    , thread([this] { sendLoop(); })
{
}

EmulatorConnection::~EmulatorConnection()
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        // Setting the flag under the lock keeps sendLoop from missing the notification between its
        // predicate check and its sleep.
        stopping = true;
    }
    changed.notify_all();
    // Joining before the members go away, since sendLoop uses the queue, the lock and send.
    thread.join();
}

void EmulatorConnection::receive(const std::uint8_t* bytes, int count)
{
    for (int index = 0; index < count; ++index)
    {
        const auto byte = bytes[index];
        // Real-time bytes are dropped without ending the message they sit in.
        if (byte >= firstRealTimeStatus)
            continue;
        if (byte == SysExFormat::startOfExclusive)
        {
            // A new start byte discards any unfinished message and begins again with just that
            // byte.
            incoming.assign(1, byte);
            inMessage = true;
            overflowed = false;
            continue;
        }
        if (!inMessage)
            continue;
        // For example, a note-on status 0x90 arriving mid-message drops that message, and later
        // bytes are ignored until the next start byte.
        if ((byte & statusBit) != 0 && byte != SysExFormat::endOfExclusive)
        {
            inMessage = false;
            continue;
        }
        // Bytes past maxMessageSize are dropped but still read up to the end byte, and then the
        // whole message is discarded.
        if (incoming.size() < maxMessageSize)
            incoming.push_back(byte);
        else
            overflowed = true;
        if (byte == SysExFormat::endOfExclusive)
        {
            inMessage = false;
            if (!overflowed)
                handleMessage();
        }
    }
}

void EmulatorConnection::handleMessage()
{
    auto exchange = emulator.handleMessage(incoming.data(), incoming.size());
    // An exchange numbered 0 is neither logged nor answered.
    if (exchange.number == 0)
        return;
    if (log)
        log(exchange.summary);

    // One time base for all answers of this exchange, so their delays count from the same moment.
    const auto now = Clock::now();
    {
        const std::lock_guard<std::mutex> guard(lock);
        // An undelayed answer goes out at once only when nothing is queued or in flight, so it
        // cannot overtake an earlier answer; otherwise it is queued with due time now plus its
        // delay.
        for (auto& answer : exchange.answers)
        {
            // Holding the lock while sending keeps the connection's thread from sending meanwhile.
            if (immediateAnswers == AnswerThread::receiving && answer.delayMs <= 0 && outgoing.empty() && !sending)
                send(static_cast<const std::uint8_t*>(answer.message.getData()),
                     static_cast<int>(answer.message.getSize()));
            else
                outgoing.push_back({now + std::chrono::milliseconds(answer.delayMs), std::move(answer.message)});
        }
    }
    // Wakes sendLoop for the new entries, and waitUntilSent if a direct send emptied nothing.
    changed.notify_all();
}

bool EmulatorConnection::waitUntilSent(int timeoutMs)
{
    std::unique_lock<std::mutex> guard(lock);
    // True once the queue is empty and no send is in progress; false when timeoutMs passes first.
    return changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                            [this] { return outgoing.empty() && !sending; });
}

void EmulatorConnection::sendLoop()
{
    std::unique_lock<std::mutex> guard(lock);
    while (!stopping)
    {
        if (outgoing.empty())
        {
            changed.wait_for(guard, idleWait, [this] { return stopping || !outgoing.empty(); });
            continue;
        }
        const auto due = outgoing.front().due;
        if (Clock::now() < due)
        {
            // Only the front entry's due time is awaited; later entries queue behind it, so
            // answers leave in queued order even when a later one has a shorter delay.
            changed.wait_until(guard, due, [this] { return stopping; });
            continue;
        }

        auto message = std::move(outgoing.front().message);
        outgoing.pop_front();
        sending = true;
        // The lock is released for the send so receive can queue answers meanwhile; the sending
        // flag keeps waitUntilSent and the direct-send path from treating the connection as idle.
        guard.unlock();
        send(static_cast<const std::uint8_t*>(message.getData()), static_cast<int>(message.getSize()));
        guard.lock();
        sending = false;
        // Tells waitUntilSent that a send has finished.
        changed.notify_all();
    }
}
} // namespace solmira::midi
