#pragma once

#include "midi/MidiByteChunkQueue.h"
#include "midi/MidiPortListener.h"
#include "midi/RawMidiMessage.h"
#include "midi/SysExBuffer.h"
#include "midi/port/MidiBackEndList.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace solmira::midi
{
/** The program's MIDI port: at most one open input and one open output, a receive thread that
    turns the arriving bytes into whole messages, and the listeners it hands them to.

    An input whose service delivers on a thread of its own (ALSA, JACK) is parsed right on that
    thread, which then stands in for the receive thread: a hop to another thread for every
    message would cost a wake-up per answer during a transfer. Either way one thread at a time
    parses and calls the hooks.

    Device indices are those of the back-end list (ALSA sequencer ports, then JACK ports, see
    MidiBackEndList). Opening, closing, start() and stop() belong to one thread (the
    message thread); send() and the listener operations may be called on any thread. Every hook of
    a listener runs on the receive thread (or the input's own delivery thread, see above).

    Failures are reported by the return values; the reason goes, as a trace line such as
    "MidiPort::openInput() - Not found MIDI IN device.", to the trace hook, which discards it
    unless one is set.
*/
class MidiPort : private MidiBytesReceiver
{
public:
    /** The result of closing an input. */
    static constexpr int noError = 0;

    /** A port on the program's default back-end list. */
    MidiPort();

    /** A port on the given back-end list. */
    explicit MidiPort(std::shared_ptr<MidiBackEndList> backEnds);

    /** Closes the output and the input, then stops the receive thread. */
    virtual ~MidiPort();

    /** Starts the receive thread, named name; nothing is delivered before. Returns true, also when
        the thread cannot be started (traced) or already runs. */
    virtual bool start(const juce::String& name);

    /** Stops the receive thread and waits for it; chunks not yet parsed are dropped. Returns true.
        Not to be called from a listener hook, which runs on that thread. */
    virtual bool stop();

    /** The name of input device index, or the empty string (and "Faild to midiInGetDevCaps()" on
        standard output) when there is no such device. */
    juce::String getInputDeviceName(int index);

    /** The name of output device index, or the empty string (and "Faild to midiOutGetDevCaps()" on
        standard output) when there is no such device. */
    juce::String getOutputDeviceName(int index);

    /** Opens input device index; false when an input is open, the index is out of range or the
        device refuses. A system-exclusive message cut off by an earlier close is never delivered. */
    bool openInput(int index);

    /** Closes the input, if open; once it returns, nothing more from it is delivered. Returns noError. */
    int closeInput();

    /** Opens output device index; false when an output is open, the index is out of range or the
        device refuses. */
    bool openOutput(int index);

    /** Closes the output, if open. A send in progress on another thread stops at its next piece. */
    void closeOutput();

    /** Opens the first input device whose name equals name exactly; false when none does. */
    bool openInputByName(const juce::String& name);

    /** Opens the first output device whose name equals name exactly; false when none does. */
    bool openOutputByName(const juce::String& name);

    bool isInputOpen() const;
    bool isOutputOpen() const;

    /** Sends a message: a system-exclusive one (first byte 0xF0) whole, any other as one short
        message of the length its status byte calls for, missing data bytes sent as 0. False when
        no output is open, the message has no status byte or the service refused it. */
    bool send(const RawMidiMessage& message);

    /** Sends length bytes as they are, in one piece (a long message). False when no output is open
        or the service refused them. Returns once the service has taken the whole message. */
    bool send(int length, const std::uint8_t* bytes);

    /** Appends a listener (not owned); one added twice is called twice. Waits while a delivery
        runs on another thread. */
    void addListener(MidiPortListener* listener);

    /** Removes the first occurrence of listener; ignores one that is not in the list. Waits while
        a delivery runs on another thread, so once it returns the listener is not called again. */
    void removeListener(MidiPortListener* listener);

    /** Empties the listener list, as removeListener does for each. */
    void removeAllListeners();

    /** Receives every trace line; an empty function discards them. Set it before the port is used. */
    void setTraceHook(std::function<void(const juce::String&)> hook);

private:
    void trace(const char* operation, const char* text) const;
    void receiveLoop();
    void midiBytesReceived(const std::uint8_t* bytes, int count) override;
    void parseChunk(std::uint64_t stream, int count, const std::uint8_t* bytes);
    void parseMessage(int count, const std::uint8_t* bytes);
    int parseSysEx(int count, const std::uint8_t* bytes);
    template <class Notify> void callListeners(Notify&& notify);

    std::shared_ptr<MidiBackEndList> backEnds;
    std::function<void(const juce::String&)> traceHook;

    int inDeviceIndex = -1;
    int outDeviceIndex = -1;
    std::unique_ptr<MidiInputPort> input;
    std::shared_ptr<MidiOutputPort> output;
    mutable std::mutex outputLock;

    MidiByteChunkQueue receivedChunks;
    std::thread receiveThread;
    std::atomic<bool> threadRunning{false};

    // The parser's state; parseLock lets the receive thread finish a chunk of a closed input
    // while the next input already delivers on its own thread.
    std::mutex parseLock;
    SysExBuffer sysExBuffer;
    std::uint64_t parsedStream = 0;
    std::atomic<std::uint64_t> directStream{0};

    std::vector<MidiPortListener*> listeners;
    std::recursive_mutex listenerLock;
    int deliveryIndex = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiPort)
};
} // namespace solmira::midi
