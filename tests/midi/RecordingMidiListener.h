#pragma once

#include "midi/MidiPort.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace solmira::test
{
/** Records what a MidiPort port delivers, as lines such as "short 90 3C 64", "progress 5" and
    "sysex F0 01 F7" (a system-exclusive message longer than 32 bytes as "sysex <length> bytes"),
    each prefixed with the listener's name when it has one. */
class RecordingMidiListener : public midi::MidiPortListener
{
public:
    /** The short message that ends a test's input; see waitForMarker(). */
    static const std::vector<std::uint8_t> marker;

    explicit RecordingMidiListener(std::string name = {});

    void shortMessageReceived(midi::MidiPort& port, const midi::RawMidiMessage& message) override;
    void sysExMessageReceived(midi::MidiPort& port, const midi::RawMidiMessage& message) override;
    void sysExProgress(midi::MidiPort& port, int bytesConsumed, const std::uint8_t* chunk) override;

    /** Waits (a failure guard of several seconds, never reached when the port works) until the
        marker arrived, then returns and forgets the lines before it. */
    std::vector<std::string> waitForMarker();

    /** Waits until at least count lines were recorded; false when the guard time passed. */
    bool waitForLines(std::size_t count);

    std::vector<std::string> getLines() const;
    std::vector<midi::RawMidiMessage> getSysExMessages() const;
    std::vector<midi::RawMidiMessage> getShortMessages() const;
    std::vector<std::thread::id> getThreads() const;

private:
    void record(std::string line);

    const std::string prefix;
    mutable std::mutex lock;
    std::condition_variable recorded;
    std::vector<std::string> lines;
    std::vector<midi::RawMidiMessage> sysExMessages, shortMessages;
    std::vector<std::thread::id> threads;
    bool markerSeen = false;
};

/** The bytes as upper-case hex pairs separated by spaces. */
std::string toHex(const std::uint8_t* bytes, int count);
} // namespace solmira::test
