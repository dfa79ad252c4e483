/*
 * Implements the recording listener used by the MidiPort tests. Every hook appends a text line and
 * the calling thread's id under one mutex and then notifies the condition variable. The marker
 * message is never recorded; it only sets a flag that waitForMarker waits for, which lets a test
 * know that everything sent before the marker has been delivered. The getters return copies taken
 * under the lock, so they can be called while deliveries continue on the receive thread.
 */
#include "RecordingMidiListener.h"

#include <chrono>
#include <cstdio>

namespace solmira::test
{
namespace
{
// Bounds every wait, so a lost marker makes the test fail instead of hang; on timeout
// waitForMarker returns whatever lines it has.
constexpr std::chrono::seconds failureGuard{20};
// A sysex longer than this is logged as its length rather than as hex, which keeps large dumps out
// of failure messages.
constexpr int longestSysExShownInFull = 32;
} // namespace

// A three-byte short message that tests send last as an end signal.
const std::vector<std::uint8_t> RecordingMidiListener::marker{0xB0, 0x7F, 0x7F};

std::string toHex(const std::uint8_t* bytes, int count)
{
    std::string text;
    for (int index = 0; index < count; ++index)
    {
        // Room for two hex digits and the terminating NUL.
        char pair[4];
        std::snprintf(pair, sizeof(pair), "%02X", bytes[index]);
        // A space goes before every byte except the first, so {0x90, 0x3C} becomes "90 3C".
        text += (index == 0 ? "" : " ") + std::string(pair);
    }
    return text;
}

// A non-empty name is followed by a space, so lines read "name short …"; an empty name adds
// nothing.
RecordingMidiListener::RecordingMidiListener(std::string name)
    : prefix(name.empty() ? name : name + " ")
{
}

void RecordingMidiListener::shortMessageReceived(midi::MidiPort&, const midi::RawMidiMessage& message)
{
    // The marker sets only the flag; it is neither stored as a message nor added to lines.
    if (message.getBytes() == marker)
    {
        const std::lock_guard<std::mutex> guard(lock);
        markerSeen = true;
        recorded.notify_all();
        return;
    }
    {
        const std::lock_guard<std::mutex> guard(lock);
        shortMessages.push_back(message);
    }
    // The lock is released first, because record takes the same non-recursive mutex itself.
    record("short " + toHex(message.getRawData(), message.getLength()));
}

void RecordingMidiListener::sysExMessageReceived(midi::MidiPort&, const midi::RawMidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard(lock);
        sysExMessages.push_back(message);
    }
    // For example, a 3-byte F0 01 F7 logs "sysex F0 01 F7", while a 33-byte message logs "sysex 33
    // bytes".
    record(message.getLength() <= longestSysExShownInFull ? "sysex " + toHex(message.getRawData(), message.getLength())
                                                          : "sysex " + std::to_string(message.getLength()) + " bytes");
}

void RecordingMidiListener::sysExProgress(midi::MidiPort&, int bytesConsumed, const std::uint8_t*)
{
    record("progress " + std::to_string(bytesConsumed));
}

void RecordingMidiListener::record(std::string line)
{
    const std::lock_guard<std::mutex> guard(lock);
    lines.push_back(prefix + line);
    threads.push_back(std::this_thread::get_id());
    recorded.notify_all();
}

std::vector<std::string> RecordingMidiListener::waitForMarker()
{
    std::unique_lock<std::mutex> guard(lock);
    // The flag is cleared, so the next call waits for a new marker. exchange hands over the lines
    // and leaves the list empty for the next round.
    recorded.wait_for(guard, failureGuard, [this] { return markerSeen; });
    markerSeen = false;
    return std::exchange(lines, {});
}

bool RecordingMidiListener::waitForLines(std::size_t count)
{
    std::unique_lock<std::mutex> guard(lock);
    // Returns false if fewer than count lines have arrived within the time bound.
    return recorded.wait_for(guard, failureGuard, [this, count] { return lines.size() >= count; });
}

std::vector<std::string> RecordingMidiListener::getLines() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return lines;
}

std::vector<midi::RawMidiMessage> RecordingMidiListener::getSysExMessages() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return sysExMessages;
}

std::vector<midi::RawMidiMessage> RecordingMidiListener::getShortMessages() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return shortMessages;
}

std::vector<std::thread::id> RecordingMidiListener::getThreads() const
{
    const std::lock_guard<std::mutex> guard(lock);
    return threads;
}
} // namespace solmira::test
