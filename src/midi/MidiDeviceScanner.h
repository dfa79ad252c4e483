#pragma once

#include "base/ListenerHolder.h"
#include "midi/MidiDeviceScanTiming.h"
#include "midi/MidiDeviceScannerListener.h"
#include "midi/port/MidiBackEndList.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace solmira::midi
{
class RawMidiMessage;

/** Finds the port pair that leads to the instrument.

    A scan opens every input and output of the back-end list for a moment, sends the device-search
    request out of every output with that output's device index as echo byte, and takes the first
    reply of the instrument: the input it arrived on and the output its echo names. It runs on its
    own thread ("MidiDeviceScannerThread"): a pause of 100 ms, the ports opened, 100 ms, the
    requests, at most 1500 ms for a reply, 300 ms, the ports closed. The end is reported to the
    listeners on the message thread. Device indices are those of the back-end list, so the port
    layer opens the device the scan found.

    startScanning(), the listener list and destruction belong to the message thread; the results
    may be read on any thread.
*/
class MidiDeviceScanner : public base::ListenerHolder<MidiDeviceScannerListener>,
                          private juce::Thread,
                          private juce::AsyncUpdater
{
public:
    /** A scanner over the program's back-end list that waits in real time. */
    MidiDeviceScanner();

    /** A scanner over the given back ends that waits through timing. */
    MidiDeviceScanner(std::shared_ptr<MidiBackEndList> backEnds, std::unique_ptr<MidiDeviceScanTiming> timing);

    /** Stops a running scan (its ports are closed, its listeners not told) and waits for the thread. */
    ~MidiDeviceScanner() override;

    using base::ListenerHolder<MidiDeviceScannerListener>::addListener;
    using base::ListenerHolder<MidiDeviceScannerListener>::removeListener;

    /** Starts a scan for the family code (and member code, unless -1). While a scan runs, this
        only changes the codes it looks for, and that scan reports once. When there is no input or
        no output at all, the scan ends at once and keeps the previous result. */
    void startScanning(int familyCode, int memberCode);

    /** Whether the last scan that opened ports found the instrument; false while it runs. */
    bool isFound() const;

    /** The device indices of the instrument's input and output, or -1. */
    int getFoundInIndex() const;
    int getFoundOutIndex() const;

    /** How long a scan waits for a reply after its last request. */
    static constexpr int replyTimeoutMs = 1500;

private:
    class OpenInput;

    void run() override;
    void handleAsyncUpdate() override;
    void replyReceived(int inputIndex, const RawMidiMessage& message);
    bool pause(int milliseconds);

    std::shared_ptr<MidiBackEndList> backEnds;
    std::unique_ptr<MidiDeviceScanTiming> timing;
    bool scanning = false;

    mutable std::mutex lock; // guards everything below; the condition wakes the scanner thread
    std::condition_variable condition;
    int familyCode = -1;
    int memberCode = -1;
    bool found = false;
    int foundInIndex = -1;
    int foundOutIndex = -1;
    bool stopRequested = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiDeviceScanner)
};
} // namespace solmira::midi
