#pragma once

#include "midi/CQTVMidi.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace solmira_test
{
/** Records what a CQTVMidi port delivers, as lines such as "short 90 3C 64", "progress 5" and
    "sysex F0 01 F7" (a system-exclusive message longer than 32 bytes as "sysex <length> bytes"),
    each prefixed with the listener's name when it has one. */
class RecordingMidiListener : public CQTVMidiListener
{
public:
    /** The short message that ends a test's input; see waitForMarker(). */
    static const std::vector<std::uint8_t> marker;

    explicit RecordingMidiListener(std::string name = {});

    void OnShortMessage(CQTVMidi& port, const CQTVMidiMessage& message) override;
    void OnSysExMessage(CQTVMidi& port, const CQTVMidiMessage& message) override;
    void OnSysExProgress(CQTVMidi& port, int bytesConsumed, const std::uint8_t* chunk) override;

    /** Waits (a failure guard of several seconds, never reached when the port works) until the
        marker arrived, then returns and forgets the lines before it. */
    std::vector<std::string> waitForMarker();

    /** Waits until at least count lines were recorded; false when the guard time passed. */
    bool waitForLines(std::size_t count);

    std::vector<std::string> getLines() const;
    std::vector<CQTVMidiMessage> getSysExMessages() const;
    std::vector<CQTVMidiMessage> getShortMessages() const;
    std::vector<std::thread::id> getThreads() const;

private:
    void record(std::string line);

    const std::string prefix;
    mutable std::mutex lock;
    std::condition_variable recorded;
    std::vector<std::string> lines;
    std::vector<CQTVMidiMessage> sysExMessages, shortMessages;
    std::vector<std::thread::id> threads;
    bool markerSeen = false;
};

/** The bytes as upper-case hex pairs separated by spaces. */
std::string toHex(const std::uint8_t* bytes, int count);
} // namespace solmira_test
