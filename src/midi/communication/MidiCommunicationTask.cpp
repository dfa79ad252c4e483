/*
 * Lets a task send system-exclusive requests through the device manager's port and read the
 * instrument's answers. The port hands every arriving system-exclusive message to
 * sysExMessageReceived, which queues a copy; waitForMessage drains that queue on the worker thread
 * until a message of a wanted kind turns up. exchange pairs one send with that wait and turns the
 * kind of answer into a result code. The queue is registered with the worker thread for the task's
 * whole life, so abandoning the thread cuts a wait short.
 */
#include "midi/communication/MidiCommunicationTask.h"

#include "midi/MidiDeviceManager.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiCommunicationThread.h"
#include "midi/sysex/MidiMessageAnalyzer.h"

#include <algorithm>

namespace solmira::midi
{
MidiCommunicationTask::MidiCommunicationTask(int globalChannel)
    : port(MidiDeviceManager::getInstance()->getPort())
    , channel(globalChannel)
    , worker(dynamic_cast<MidiCommunicationThread*>(juce::Thread::getCurrentThread()))
    , generator(globalChannel, MidiDeviceManager::getInstance()->getFamilyCode())
{
    port.addListener(this);
    if (worker != nullptr)
        worker->addAbandonableWait(queue);
}

MidiCommunicationTask::~MidiCommunicationTask()
{
    // Unregistering before the queue member is destroyed keeps a later abandon() from interrupting
    // a dead queue.
    if (worker != nullptr)
        worker->removeAbandonableWait(queue);
    port.removeListener(this);
}

void MidiCommunicationTask::sysExMessageReceived(MidiPort&, const RawMidiMessage& message)
{
    queue.push(message);
}

AnalyzedInformation MidiCommunicationTask::waitForMessage(const std::vector<MessageKind>& kinds, juce::uint32 timeoutMs)
{
    const MidiMessageAnalyzer analyzer(MidiDeviceManager::getInstance()->getFamilyCode());
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        // Unsigned subtraction of the two counter readings stays right when the millisecond
        // counter wraps.
        const auto elapsed = juce::Time::getMillisecondCounter() - start;
        if (elapsed > timeoutMs)
            return {};

        RawMidiMessage message;
        // Waiting for the rest plus one millisecond never asks for a zero wait: with timeoutMs
        // 3000 and elapsed 3000 it still waits 1 ms, and the next pass returns once elapsed
        // exceeds 3000.
        if (!queue.waitAndPop(message, timeoutMs - elapsed + 1))
        {
            // A false return that is no interrupt is an expired wait; the loop goes back to the
            // elapsed check, which then ends it.
            if (queue.isInterrupted())
                return {};
            continue;
        }

        auto information = analyzer.analyze(message.getRawData(), (std::size_t) message.getLength());
        if (std::find(kinds.begin(), kinds.end(), information.kind) != kinds.end())
            return information;
    }
}

MidiCommunicationResult MidiCommunicationTask::exchange(const juce::MemoryBlock& message, const AnswerRule& rule,
                                                        AnalyzedInformation& answer)
{
    send(message);

    // A garbled answer or a data load error is always awaited, so a refusal ends the wait early
    // instead of running to the time-out.
    std::vector<MessageKind> kinds{MessageKind::Broken, MessageKind::DataLoadError, rule.expected};
    if (rule.userContentErrorCode.has_value())
        kinds.push_back(MessageKind::UserContentError);

    answer = waitForMessage(kinds, rule.timeoutMs);
    switch (answer.kind)
    {
    // Time-outs and abandoned waits return a default AnalyzedInformation, whose kind is
    // Unrecognised.
    case MessageKind::Unrecognised:
        return MidiCommunicationResult::timeout;
    case MessageKind::Broken:
        return MidiCommunicationResult::messageBroken;
    case MessageKind::DataLoadError:
        return rule.dataLoadErrorCode;
    case MessageKind::UserContentError:
        return *rule.userContentErrorCode;
    // Reaching here means the message of rule.expected arrived, and answer holds it.
    default:
        return MidiCommunicationResult::noError;
    }
}

void MidiCommunicationTask::send(const juce::MemoryBlock& message)
{
    port.send((int) message.getSize(), static_cast<const std::uint8_t*>(message.getData()));
}

MidiCommunicationResult MidiCommunicationTask::exchange(const juce::MemoryBlock& message, const AnswerRule& rule)
{
    AnalyzedInformation answer;
    return exchange(message, rule, answer);
}
} // namespace solmira::midi
