#pragma once

#include "midi/MidiPort.h"
#include "midi/MidiPortListener.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiMessageQueue.h"
#include "midi/sysex/AnalyzedInformation.h"
#include "midi/sysex/SysExGenerator.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace solmira::midi
{
class MidiCommunicationThread;

/** One request/answer partner of the instrument: sends system-exclusive messages through the
    device manager's port and waits in its own queue for the answers.

    Lives on the communication thread for the length of one process; registered on the port for
    its whole life, so it sees every system-exclusive message that arrives meanwhile. The device
    manager must exist before a task is made.
*/
class MidiCommunicationTask : public MidiPortListener
{
public:
    /** Time-outs of the exchanges, in milliseconds. */
    static constexpr juce::uint32 inquiryTimeoutMs = 3000;
    static constexpr juce::uint32 receiveTimeoutMs = 5000;
    static constexpr juce::uint32 writeTimeoutMs = 3000;
    static constexpr juce::uint32 currentDataTimeoutMs = 5000;
    static constexpr juce::uint32 userSlotTimeoutMs = 30000;

    /** A task that builds its messages for the instrument on global channel (0 to 15). */
    explicit MidiCommunicationTask(int channel);
    ~MidiCommunicationTask() override;

    /** Examines the queued messages oldest first, dropping every one whose kind is not in kinds,
        and returns the first that is; sleeps while the queue is empty. After timeoutMs without
        such a message, returns kind Unrecognised with no payload. A cancel request does not
        shorten the wait; abandoning the communication thread the task was made on does. */
    AnalyzedInformation waitForMessage(const std::vector<MessageKind>& kinds, juce::uint32 timeoutMs);

    void sysExMessageReceived(MidiPort& port, const RawMidiMessage& message) override;

protected:
    /** How an exchange reads its answer. No userContentErrorCode: that answer is not awaited. */
    struct AnswerRule
    {
        MessageKind expected;
        juce::uint32 timeoutMs;
        MidiCommunicationResult dataLoadErrorCode;
        std::optional<MidiCommunicationResult> userContentErrorCode;
    };

    /** Sends message (the send result is not looked at: a lost message ends in a time-out), waits
        as rule says and returns the result code; on noError, answer holds the expected message. */
    MidiCommunicationResult exchange(const juce::MemoryBlock& message, const AnswerRule& rule,
                                     AnalyzedInformation& answer);

    MidiCommunicationResult exchange(const juce::MemoryBlock& message, const AnswerRule& rule);

    /** Sends a message through the port without looking at the result. */
    void send(const juce::MemoryBlock& message);

    template <class Record> static juce::MemoryBlock blockOf(const Record& record)
    {
        return {record.data(), record.size()};
    }

    int getChannel() const noexcept { return channel; }
    const SysExGenerator& getGenerator() const noexcept { return generator; }

private:
    MidiMessageQueue queue;
    MidiPort& port;
    int channel;
    MidiCommunicationThread* const worker;
    SysExGenerator generator;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MidiCommunicationTask)
};
} // namespace solmira::midi
