/*
 * Implements the port. openInput connects the input either to the queue of received chunks, read
 * by receiveLoop on the receive thread, or straight to midiBytesReceived for back ends that
 * deliver on their own thread. Both paths go through parseChunk, which empties the
 * system-exclusive buffer whenever a chunk belongs to another stream, then parseMessage splits the
 * bytes into short messages, real-time bytes and system-exclusive messages for the listeners. The
 * output is a shared pointer copied under outputLock, so a send on another thread finishes with
 * its own reference while closeOutput cancels the port. Listeners are walked by index under a
 * recursive lock, so a hook may change the list.
 */
#include "midi/MidiPort.h"

#include "midi/MidiBytes.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace solmira::midi
{
namespace
{
/** How long the idle receive thread sleeps before it looks at its running flag again; stopping
    wakes it at once, so this only bounds a lost wake-up, and an idle port costs no wake-ups. */
constexpr std::chrono::seconds idleWakeInterval{10};

namespace traceText
{
constexpr const char* threadNotCreated = "Faild to create thread.";
constexpr const char* inAlreadyOpen = "MIDI IN already opened.";
constexpr const char* inNotFound = "Not found MIDI IN device.";
constexpr const char* inOpenFailed = "Faild to midiInOpen()";
constexpr const char* outAlreadyOpen = "MIDI OUT already opened.";
constexpr const char* outNotFound = "Not found MIDI OUT device.";
constexpr const char* outOpenFailed = "Faild to midiOutOpen()";
constexpr const char* outPrepareFailed = "Faild to midiOutPrepare Header()";
constexpr const char* outLongMessageFailed = "Faild to midiOutLongMsg()";
} // namespace traceText
} // namespace

MidiPort::MidiPort()
    : MidiPort(MidiBackEndList::getDefault())
{
}

MidiPort::MidiPort(std::shared_ptr<MidiBackEndList> backEndList)
    : backEnds(std::move(backEndList))
{
    jassert(backEnds != nullptr);
}

MidiPort::~MidiPort()
{
    closeOutput();
    closeInput();
    stop();
}

bool MidiPort::start(const juce::String& name)
{
    // A running thread is kept; a second start() does nothing and its name is ignored.
    if (receiveThread.joinable())
        return true;

    // Set before the thread exists so receiveLoop does not end on its first check.
    threadRunning = true;
    try
    {
        receiveThread = std::thread(
            [this, name]
            {
                juce::Thread::setCurrentThreadName(name);
                receiveLoop();
            });
    }
    catch (const std::system_error&)
    {
        // The failure is only traced; joinable() stays false, so a later start() tries again.
        threadRunning = false;
        trace("start", traceText::threadNotCreated);
    }
    return true;
}

bool MidiPort::stop()
{
    if (!receiveThread.joinable())
        return true;

    // Waking the queue ends waitForChunk at once instead of after up to idleWakeInterval (10 s);
    // receiveLoop then sees the cleared flag and returns.
    threadRunning = false;
    receivedChunks.wake();
    receiveThread.join();
    return true;
}

juce::String MidiPort::getInputDeviceName(int index)
{
    const auto names = backEnds->getInputNames();
    if (juce::isPositiveAndBelow(index, names.size()))
        return names[index];
    std::printf("Faild to midiInGetDevCaps()\n");
    return {};
}

juce::String MidiPort::getOutputDeviceName(int index)
{
    const auto names = backEnds->getOutputNames();
    if (juce::isPositiveAndBelow(index, names.size()))
        return names[index];
    std::printf("Faild to midiOutGetDevCaps()\n");
    return {};
}

bool MidiPort::openInput(int index)
{
    if (input != nullptr)
    {
        trace("openInput", traceText::inAlreadyOpen);
        return false;
    }
    const auto location = backEnds->findInput(index);
    if (location.backEnd == nullptr)
    {
        trace("openInput", traceText::inNotFound);
        return false;
    }

    // A new stream number for this input; directStream tags what the input's own thread delivers,
    // so parseChunk can tell its bytes from chunks of an earlier input.
    directStream = receivedChunks.startNewStream();
    // Back ends that deliver on their own thread get this port as receiver (midiBytesReceived);
    // the others get the queue that receiveLoop reads.
    if (location.backEnd->deliversOnItsOwnThread())
        input = location.backEnd->openInput(location.index, *this);
    else
        input = location.backEnd->openInput(location.index, receivedChunks);
    if (input == nullptr)
    {
        trace("openInput", traceText::inOpenFailed);
        return false;
    }
    // Recorded only on success, so a failed open leaves the input closed with index -1.
    inDeviceIndex = index;
    return true;
}

int MidiPort::closeInput()
{
    if (input == nullptr)
        return noError;

    inDeviceIndex = -1;
    input.reset();
    // A fresh stream number means the next input's bytes start parsing with an empty
    // system-exclusive buffer.
    receivedChunks.startNewStream();
    return noError;
}

bool MidiPort::openOutput(int index)
{
    if (isOutputOpen())
    {
        trace("openOutput", traceText::outAlreadyOpen);
        return false;
    }
    // Checked against the current output list before asking the back ends, so an index out of
    // range is traced as not found.
    if (!juce::isPositiveAndBelow(index, backEnds->getOutputNames().size()))
    {
        trace("openOutput", traceText::outNotFound);
        return false;
    }

    std::shared_ptr<MidiOutputPort> opened = backEnds->openOutput(index);
    if (opened == nullptr)
    {
        trace("openOutput", traceText::outOpenFailed);
        return false;
    }
    // Stored under outputLock because send() on other threads copies output under the same lock.
    const std::lock_guard<std::mutex> guard(outputLock);
    output = std::move(opened);
    outDeviceIndex = index;
    return true;
}

void MidiPort::closeOutput()
{
    std::shared_ptr<MidiOutputPort> closing;
    {
        const std::lock_guard<std::mutex> guard(outputLock);
        if (output == nullptr)
            return;
        outDeviceIndex = -1;
        // The lock covers only the swap; cancel() runs after it is released.
        closing = std::move(output);
    }
    // A send on another thread keeps its own reference and releases the port when it returns.
    closing->cancel();
}

bool MidiPort::openInputByName(const juce::String& name)
{
    // The false asks for a case-sensitive match; a name not found gives -1 and returns false
    // without opening.
    const auto index = backEnds->getInputNames().indexOf(name, false);
    return index >= 0 && openInput(index);
}

bool MidiPort::openOutputByName(const juce::String& name)
{
    const auto index = backEnds->getOutputNames().indexOf(name, false);
    return index >= 0 && openOutput(index);
}

bool MidiPort::isInputOpen() const
{
    return input != nullptr;
}

bool MidiPort::isOutputOpen() const
{
    const std::lock_guard<std::mutex> guard(outputLock);
    return output != nullptr;
}

bool MidiPort::send(const RawMidiMessage& message)
{
    if (message.isSysEx())
        return send(message.getLength(), message.getRawData());

    std::shared_ptr<MidiOutputPort> port;
    {
        const std::lock_guard<std::mutex> guard(outputLock);
        port = output;
    }
    // Without a status byte there is no length to send.
    if (port == nullptr || !isStatusByte(message.getStatusByte()))
        return false;

    const std::uint8_t packed[] = {message.getStatusByte(), message.getFirstDataByte(), message.getSecondDataByte()};
    // shortMessageLength decides how many of the three packed bytes go out, so one buffer serves
    // every short message.
    return port->send(packed, shortMessageLength(message.getStatusByte()));
}

bool MidiPort::send(int length, const std::uint8_t* bytes)
{
    std::shared_ptr<MidiOutputPort> port;
    {
        const std::lock_guard<std::mutex> guard(outputLock);
        port = output;
    }
    if (port == nullptr)
        return false;
    // Checked after the output check, so with no output open this returns false without a trace.
    if (length <= 0 || bytes == nullptr)
    {
        trace("send", traceText::outPrepareFailed);
        return false;
    }
    if (!port->send(bytes, length))
    {
        trace("send", traceText::outLongMessageFailed);
        return false;
    }
    return true;
}

void MidiPort::addListener(MidiPortListener* listener)
{
    const std::lock_guard<std::recursive_mutex> guard(listenerLock);
    listeners.push_back(listener);
}

void MidiPort::removeListener(MidiPortListener* listener)
{
    const std::lock_guard<std::recursive_mutex> guard(listenerLock);
    const auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found == listeners.end())
        return;
    // A hook that removes a listener at or before the one being called must not make the walk
    // skip the listener after it.
    if (static_cast<int>(found - listeners.begin()) <= deliveryIndex)
        --deliveryIndex;
    listeners.erase(found);
}

void MidiPort::removeAllListeners()
{
    const std::lock_guard<std::recursive_mutex> guard(listenerLock);
    listeners.clear();
    // -1 also ends a walk in progress: its next increment gives 0, which is not below the empty
    // list's size.
    deliveryIndex = -1;
}

void MidiPort::setTraceHook(std::function<void(const juce::String&)> hook)
{
    traceHook = std::move(hook);
}

void MidiPort::trace(const char* operation, const char* text) const
{
    if (traceHook)
        traceHook("MidiPort::" + juce::String(operation) + "() - " + text);
}

void MidiPort::receiveLoop()
{
    // Each wait lasts at most idleWakeInterval; the flag is checked again after it so a chunk
    // taken while stop() runs is not parsed.
    while (threadRunning)
    {
        auto chunk = receivedChunks.waitForChunk(idleWakeInterval);
        if (chunk.has_value() && threadRunning)
            parseChunk(chunk->stream, static_cast<int>(chunk->bytes.size()), chunk->bytes.data());
    }
}

// The input's own delivery thread.
void MidiPort::midiBytesReceived(const std::uint8_t* bytes, int count)
{
    // directStream was set by openInput before the device opened, so these bytes carry the current
    // input's stream.
    parseChunk(directStream, count, bytes);
}

void MidiPort::parseChunk(std::uint64_t stream, int count, const std::uint8_t* bytes)
{
    // parseLock keeps one parser at a time: the receive thread may still be finishing a queued
    // chunk while a direct input already delivers.
    const std::lock_guard<std::mutex> guard(parseLock);
    // A chunk from another stream than the last one parsed starts with an empty buffer, so a
    // message cut off by a close is never completed with the next input's bytes.
    if (stream != parsedStream)
    {
        sysExBuffer.clear();
        parsedStream = stream;
    }
    parseMessage(count, bytes);
}

template <class Notify> void MidiPort::callListeners(Notify&& notify)
{
    // Recursive so a hook may add or remove listeners on this thread; walking by index keeps the
    // walk valid after a push_back or erase, with removeListener moving deliveryIndex.
    const std::lock_guard<std::recursive_mutex> guard(listenerLock);
    for (deliveryIndex = 0; deliveryIndex < static_cast<int>(listeners.size()); ++deliveryIndex)
        notify(*listeners[static_cast<std::size_t>(deliveryIndex)]);
    // -1 tells removeListener that no walk is running.
    deliveryIndex = -1;
}

void MidiPort::parseMessage(int count, const std::uint8_t* bytes)
{
    int position = 0;
    while (position < count)
    {
        const auto* rest = bytes + position;
        const int remaining = count - position;
        const auto first = rest[0];

        // A message in progress continues into this chunk whatever its first byte; sysExStart
        // begins a new one.
        if (sysExBuffer.isInSysEx() || first == sysExStart)
        {
            // Bytes of a finished earlier message are dropped before the new one starts.
            if (!sysExBuffer.isInSysEx())
                sysExBuffer.clear();
            position += parseSysEx(remaining, rest);
        }
        else if (isStatusByte(first))
        {
            const int length = shortMessageLength(first);
            // The rest of the chunk is dropped: short messages are not carried over between
            // chunks, so a three-byte message with two bytes left here is lost.
            if (remaining < length)
                return;
            const RawMidiMessage message(rest, length);
            callListeners([&](MidiPortListener& listener) { listener.shortMessageReceived(*this, message); });
            position += length;
        }
        else
        {
            ++position; // a data byte outside a message: there is no running status
        }
    }
}

// Returns how many bytes belong to the message; parseMessage goes on after them.
int MidiPort::parseSysEx(int count, const std::uint8_t* bytes)
{
    for (int position = 0; position < count; ++position)
    {
        const auto byte = bytes[position];

        // Real-time bytes may come inside a message; each is delivered at once as a one-byte
        // message and kept out of the buffer.
        if (isRealTime(byte))
        {
            const RawMidiMessage message(&byte, 1);
            callListeners([&](MidiPortListener& listener) { listener.shortMessageReceived(*this, message); });
            continue;
        }

        // sysExStart belongs only as the very first byte of a message not yet begun; any other
        // status byte except sysExEnd ends the message.
        const bool startsHere = byte == sysExStart && position == 0 && !sysExBuffer.isInSysEx();
        const bool belongs = !isStatusByte(byte) || byte == sysExEnd || startsHere;
        if (!belongs || !sysExBuffer.append(byte))
        {
            // Interrupted by another status byte, or grown past the limit: drop what was
            // assembled and parse this byte as the start of whatever follows.
            sysExBuffer.clear();
            return position;
        }

        // Each listener gets progress up to and including the end byte before the whole message;
        // an end at position 9 reports 10 bytes consumed.
        if (byte == sysExEnd)
        {
            sysExBuffer.finish();
            const RawMidiMessage message(sysExBuffer.getBytes());
            const int consumed = position + 1;
            callListeners(
                [&](MidiPortListener& listener)
                {
                    listener.sysExProgress(*this, consumed, bytes);
                    listener.sysExMessageReceived(*this, message);
                });
            return consumed;
        }
    }

    // No end in this chunk: every byte belongs to the message, is reported as progress, and the
    // buffer stays open for the next chunk.
    callListeners([&](MidiPortListener& listener) { listener.sysExProgress(*this, count, bytes); });
    return count;
}
} // namespace solmira::midi
