#include "midi/communication/MidiCommunicationTask.h"

#include "midi/MidiDeviceManager.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/sysex/MidiMessageAnalyzer.h"

#include <algorithm>

namespace x40718_midi
{
using namespace midi::MidiCommunicationResult;

MidiCommunicationTask::MidiCommunicationTask(int globalChannel)
    : port(midi::MidiDeviceManager::getInstance()->getPort())
    , channel(globalChannel)
    , generator(globalChannel, midi::MidiDeviceManager::getInstance()->getFamilyCode())
{
    port.AddListener(this);
}

MidiCommunicationTask::~MidiCommunicationTask()
{
    port.RemoveListener(this);
}

void MidiCommunicationTask::OnSysExMessage(CQTVMidi&, const CQTVMidiMessage& message)
{
    queue.push(message);
}

AnalyzedInformation MidiCommunicationTask::waitForMessage(const std::vector<MessageKind>& kinds, juce::uint32 timeoutMs)
{
    const MidiMessageAnalyzer analyzer(midi::MidiDeviceManager::getInstance()->getFamilyCode());
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        const auto elapsed = juce::Time::getMillisecondCounter() - start;
        if (elapsed > timeoutMs)
            return {};

        CQTVMidiMessage message;
        if (!queue.waitAndPop(message, timeoutMs - elapsed + 1))
            continue;

        auto information = analyzer.analyze(message.GetData(), (std::size_t) message.GetLength());
        if (std::find(kinds.begin(), kinds.end(), information.kind) != kinds.end())
            return information;
    }
}

int MidiCommunicationTask::exchange(const juce::MemoryBlock& message, const AnswerRule& rule,
                                    AnalyzedInformation& answer)
{
    send(message);

    std::vector<MessageKind> kinds{MessageKind::Broken, MessageKind::DataLoadError, rule.expected};
    if (rule.userContentErrorCode >= 0)
        kinds.push_back(MessageKind::UserContentError);

    answer = waitForMessage(kinds, rule.timeoutMs);
    switch (answer.kind)
    {
    case MessageKind::Unrecognised:
        return timeout;
    case MessageKind::Broken:
        return messageBroken;
    case MessageKind::DataLoadError:
        return rule.dataLoadErrorCode;
    case MessageKind::UserContentError:
        return rule.userContentErrorCode;
    default:
        return noError;
    }
}

void MidiCommunicationTask::send(const juce::MemoryBlock& message)
{
    port.Out((int) message.getSize(), static_cast<const std::uint8_t*>(message.getData()));
}

int MidiCommunicationTask::exchange(const juce::MemoryBlock& message, const AnswerRule& rule)
{
    AnalyzedInformation answer;
    return exchange(message, rule, answer);
}
} // namespace x40718_midi
