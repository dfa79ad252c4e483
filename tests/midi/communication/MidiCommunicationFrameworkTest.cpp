/*
 * Tests the MIDI communication framework beneath the transfer processes. It covers the message
 * queue, the result texts, how often progress is notified, which answer a wait accepts, the family
 * code in generated messages, and how failing answers, time-outs, thread deletion, unopened ports
 * and old software versions end a process. Most tests use TransferFixture with a
 * ScriptedInstrument. A hook on the instrument may return bytes to send instead of the default
 * answer; returning nullopt keeps the default, and returning empty bytes sends nothing. run and
 * reports come from the fixture; reports holds the notifications it observed, each with a status
 * and a progress.
 */
#include "TransferFixture.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/MidiCommunicationThread.h"
#include "midi/communication/MidiMessageQueue.h"
#include "midi/communication/ProgramDataReceiver.h"
#include "midi/transfer/ReceiveSelectedProgramProcess.h"
#include "midi/transfer/ReceiveUserDataProcess.h"
#include "midi/transfer/WriteSelectedProgramProcess.h"
#include "midi/transfer/WriteUserDataProcess.h"

#include <gtest/gtest.h>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
using namespace solmira::test;
using Bytes = ScriptedInstrument::Bytes;
namespace Function = solmira::midi::SysExFormat::Function;

// A zero wait time still hands over a queued message at once. With an empty queue, pop returns a
// zero-length message, while waitAndPop returns false.
TEST(MidiMessageQueueTest, HandsMessagesOverOldestFirstAndGivesUpWhenEmpty)
{
    solmira::midi::MidiMessageQueue queue;
    queue.push({0xF0, 0x01, 0xF7});
    queue.push({0xF0, 0x02, 0xF7});
    EXPECT_EQ(queue.size(), 2u);

    solmira::midi::RawMidiMessage message;
    ASSERT_TRUE(queue.waitAndPop(message, 0));
    EXPECT_EQ(message.getFirstDataByte(), 0x01);
    EXPECT_EQ(queue.pop().getFirstDataByte(), 0x02);
    EXPECT_EQ(queue.pop().getLength(), 0) << "an empty queue gives an empty message";
    EXPECT_FALSE(queue.waitAndPop(message, 0));
    EXPECT_EQ(message.getFirstDataByte(), 0x01) << "a failed wait leaves the message alone";

    queue.push({0xF0, 0x03, 0xF7});
    // Interrupting wins over the queued third message: waitAndPop returns false at once instead of
    // waiting a minute.
    queue.interrupt();
    EXPECT_FALSE(queue.waitAndPop(message, 60000)) << "an interrupted queue hands nothing over, at once";
    EXPECT_TRUE(queue.isInterrupted());
}

TEST(MidiCommunicationResultTest, EveryCodeHasItsStatusAndDetailText)
{
    // The expected texts below are the English ones, so the English table is loaded first.
    solmira::localisation::LocalisationTable::getInstance()->loadTable(
        solmira::localisation::LocalisationTable::TableLanguage::english);
    // Out-of-range codes, count itself and -1, must give empty status and detail texts, not fail.
    const struct
    {
        Result code;
        const char* status;
        const char* detail;
    } cases[] = {
        {Result::noError, "Succeeded.", ""},
        {Result::canceled, "Canceled.", "Canceled."},
        {Result::failedToOpenDialog, "Failed to start MIDI communication.", ""},
        {Result::timeout, "Timeout.", "Please check the MIDI port settings in the Librarian."},
        {Result::targetDevice, "The connected MIDI device is not a solmira.", "Please check the MIDI port settings. "},
        {Result::nakOnReceive, "Failed to communicate with the solmira.", ""},
        {Result::nakOnWrite, "Error occurred while writing data.",
         "Please check tuning or any MIDI dump has finished."},
        {Result::writeError, "Failed to write data to the solmira.",
         "Please check tuning or any MIDI dump has finished."},
        {Result::messageBroken, "Received MIDI message is broken.", ""},
        {Result::userContentError, "The solmira could not process the user content request.", ""},
        {Result::count, "", ""},
        {static_cast<Result>(-1), "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(solmira::midi::getResultStatusText(c.code), juce::String(c.status));
        EXPECT_EQ(solmira::midi::getResultDetailText(c.code), juce::String(c.detail));
    }
}

using MidiCommunicationTaskTest = TransferFixture;

// Steps through half its progress as fast as it can; once an observer has seen a notification,
// takes one more step right away and ends.
class FastProgressProcess : public solmira::midi::MidiCommunicationProcess,
                            private solmira::midi::MidiCommunicationProcessObserver
{
public:
    // The process registers itself as its own observer, so each notification it raises signals the
    // event it waits on.
    FastProgressProcess() { addListener(this); }
    ~FastProgressProcess() override { removeListener(this); }

    Result execute() override
    {
        for (int i = 1; i <= 500; ++i)
            setProgress(i / 1000.0f);
        // Blocks until the first notification arrives, at most five seconds. The final step then
        // follows a notification too closely to be notified at once on its own.
        notified.wait(5000);
        setProgress(0.6f);
        return Result::noError;
    }
    bool isSuccess(Result code) const override { return code == Result::noError; }
    juce::String getTitle() const override { return "fast"; }
    bool isCancelable() const override { return false; }

private:
    // Called once for each notification the process delivers to its observers.
    void processChanged() override { notified.signal(); }

    juce::WaitableEvent notified;
};

TEST_F(MidiCommunicationTaskTest, ProgressIsNotifiedAtDisplayRateAndItsLastValueAlways)
{
    FastProgressProcess process;
    EXPECT_EQ(run(process), Result::noError);
    ASSERT_FALSE(reports.empty());
    // The final value must still arrive last, after the delay, even though it came too soon to be
    // notified at once.
    EXPECT_FLOAT_EQ(reports.back().progress, 0.6f) << "the last step came too soon to be notified at once";
    // The 501 progress steps must be merged into fewer than 50 reports.
    EXPECT_LT(reports.size(), 50u) << "500 steps within a few milliseconds wake the message thread a few times";
}

TEST_F(MidiCommunicationTaskTest, WaitDropsUnrelatedMessagesAndTakesTheOldestAnswer)
{
    // The receiver is driven directly here, not through run, so the ports are opened first.
    ASSERT_TRUE(solmira::midi::MidiDeviceManager::getInstance()->openPorts());
    // To a program dump request, the instrument first sends an acknowledgement, then a message
    // from a foreign maker, then the dump of record 1; the dump of record 2 is its hook answer.
    // The receiver must skip the first two messages and take record 1, the oldest matching answer,
    // not record 2.
    instrument.setHook(
        [this](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            if (message.function != Function::programDumpRequest)
                return std::nullopt;
            instrument.send(instrument.acknowledgement());
            instrument.send({0xF0, 0x43, 0x10, 0x00, 0xF7});
            instrument.send(instrument.programDump(7, ScriptedInstrument::programRecord(1)));
            return instrument.programDump(7, ScriptedInstrument::programRecord(2));
        });

    solmira::midi::ProgramDataReceiver receiver(ScriptedInstrument::channel);
    ASSERT_EQ(receiver.receive(7), Result::noError);
    const auto& record = receiver.getProgram().getRecord();
    EXPECT_EQ(Bytes(record.begin(), record.end()), ScriptedInstrument::programRecord(1));
}

/** A task whose generator the test can read. */
struct GeneratorProbe : solmira::midi::ProgramDataReceiver
{
    using ProgramDataReceiver::getGenerator;
    using ProgramDataReceiver::ProgramDataReceiver;
};

TEST_F(MidiCommunicationTaskTest, MessagesCarryTheFamilyCodeTheDeviceManagerHolds)
{
    auto* manager = solmira::midi::MidiDeviceManager::getInstance();
    // Expected bytes for a live set dump request: index 4 holds the family code's high byte and
    // index 5 its low byte. For example, 0x014B gives 0x01 and 0x4B, and 0x0123 gives 0x01 and
    // 0x23.
    const auto expected = [](std::uint8_t familyLow)
    { return Bytes{0xF0, 0x42, 0x32, 0x00, 0x01, familyLow, 0x16, 0xF7}; };
    const auto request = [](const GeneratorProbe& task)
    {
        const auto message = task.getGenerator().makeLiveSetDumpRequest();
        return Bytes(message.begin(), message.end());
    };

    // A new probe is built after each change, so each request reflects the code the manager holds
    // at that time.
    manager->setFamilyCode(0x014B);
    EXPECT_EQ(request(GeneratorProbe(2)), expected(0x4B));
    manager->setFamilyCode(0x0123);
    EXPECT_EQ(request(GeneratorProbe(2)), expected(0x23));
    // Restores the instrument's own family code, so later tests in the same process are not
    // affected.
    manager->setFamilyCode(solmira::midi::SysExFormat::instrumentFamilyCode);
}

/** One failing answer: which message it answers and what is sent instead. */
struct FailureCase
{
    const char* name;
    // The function of the received message that the hook answers. Every other message gets the
    // default answer.
    std::uint8_t answeredFunction;
    std::function<Bytes(ScriptedInstrument&)> answer;
    Result expectedCode;
};

using MidiCommunicationFailureTest = TransferFixture;

TEST_F(MidiCommunicationFailureTest, EachFailingAnswerEndsTheProcessWithItsCode)
{
    // An inquiry reply from maker 0x41 counts as the wrong device. A negative acknowledgement to a
    // request, or a dump too short for its function, fails the reception with its own code.
    const FailureCase cases[] = {
        {"another maker", ScriptedInstrument::inquiry, [](auto& i) { return i.inquiryReply(0x41); },
         Result::targetDevice},
        {"nak to a request", Function::programDumpRequest, [](auto& i) { return i.negativeAcknowledgement(); },
         Result::nakOnReceive},
        {"broken dump", Function::programDumpRequest, [](auto& i) { return i.truncatedDump(Function::programDump); },
         Result::messageBroken},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so reports.back() below is this case's final notification.
        reports.clear();
        // The hook captures c by reference; this is safe because each run finishes before the loop
        // moves on.
        instrument.setHook(
            [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
            {
                if (message.function == c.answeredFunction)
                    return c.answer(instrument);
                return std::nullopt;
            });
        solmira::data::LibraryData destination;
        solmira::midi::ReceiveSelectedProgramProcess process({1, 2}, destination);
        EXPECT_EQ(run(process), c.expectedCode);
        // The process's own texts and its last notification must all match the result code's
        // texts.
        EXPECT_EQ(process.getStatusText(), solmira::midi::getResultStatusText(c.expectedCode));
        EXPECT_EQ(process.getDetailText(), solmira::midi::getResultDetailText(c.expectedCode));
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().status, solmira::midi::getResultStatusText(c.expectedCode));
    }
}

TEST_F(MidiCommunicationFailureTest, NakToADumpIsAWriteError)
{
    instrument.setHook(
        [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            if (message.function == Function::programDump)
                return instrument.negativeAcknowledgement();
            return std::nullopt;
        });
    solmira::data::LibraryData source;
    solmira::midi::WriteSelectedProgramProcess process({4, 5}, source);
    EXPECT_EQ(run(process), Result::nakOnWrite);
    EXPECT_EQ(process.getStatusText(), "Error occurred while writing data.");
    // Only the inquiry and the first dump reach the instrument: the write stops at the refused
    // dump.
    EXPECT_EQ(instrument.receivedFunctions(),
              (std::vector<std::uint8_t>{ScriptedInstrument::inquiry, Function::programDump}))
        << "nothing is sent after the failing exchange";
}

TEST_F(MidiCommunicationFailureTest, UserContentErrorIsBrokenForTheEffectReceivers)
{
    const struct
    {
        int module;
        Result expectedCode;
    } cases[] = {{solmira::midi::SysExFormat::Module::oscillator, Result::userContentError},
                 {solmira::midi::SysExFormat::Module::modulationEffect, Result::messageBroken},
                 {solmira::midi::SysExFormat::Module::delayEffect, Result::messageBroken},
                 {solmira::midi::SysExFormat::Module::reverbEffect, Result::messageBroken}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.module);
        instrument.setHook(
            [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
            {
                // Index 7 of a user slot request holds the module, so only requests for the module
                // under test are refused.
                if (message.function == Function::userSlotDataRequest && message.at(7) == c.module)
                    return instrument.userContentError();
                return std::nullopt;
            });
        solmira::data::UserData destination;
        solmira::midi::ReceiveUserDataProcess process(destination);
        // An oscillator request fails as a user content error, while an effect request that gets
        // the same answer fails as a broken message.
        EXPECT_EQ(run(process), c.expectedCode);
    }
}

TEST_F(MidiCommunicationFailureTest, UserContentErrorToAWriteIsCode9)
{
    instrument.setHook(
        [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            if (message.function == Function::userSlotClearRequest)
                return instrument.userContentError();
            return std::nullopt;
        });
    // The user data is empty, so the write sends clear requests, and the first one is refused.
    solmira::data::UserData userData;
    solmira::midi::WriteUserDataProcess process(userData);
    EXPECT_EQ(run(process), Result::userContentError);
}

TEST_F(MidiCommunicationFailureTest, NoInquiryAnswerTimesOut)
{
    // Empty bytes mean nothing is ever sent back, so the inquiry goes unanswered.
    instrument.setHook([](const ScriptedInstrument::Received&) { return std::optional<Bytes>(Bytes{}); });
    solmira::data::LibraryData destination;
    solmira::midi::ReceiveSelectedProgramProcess process({1}, destination);
    EXPECT_EQ(run(process), Result::timeout);
    EXPECT_EQ(process.getDetailText(), "Please check the MIDI port settings in the Librarian.");
}

// A quit during a transfer deletes its thread: the wait for an answer that will not come ends at
// once instead of at its time-out, and nothing of the thread outlives the object.
TEST_F(MidiCommunicationFailureTest, DeletingARunningThreadCutsItsWaitShort)
{
    // The inquiry is left unanswered, so the thread stays blocked in its wait when it is deleted.
    instrument.setHook([](const ScriptedInstrument::Received&) { return std::optional<Bytes>(Bytes{}); });
    ASSERT_TRUE(solmira::midi::MidiDeviceManager::getInstance()->openPorts());
    solmira::data::LibraryData destination;
    solmira::midi::ReceiveSelectedProgramProcess process({1}, destination);
    auto thread = std::make_unique<solmira::midi::MidiCommunicationThread>(process);
    thread->startThread();
    // Polls for up to about two seconds (200 × 10 ms) until the request has reached the
    // instrument.
    for (int i = 0; i < 200 && instrument.received().empty(); ++i)
        juce::Thread::sleep(10);
    ASSERT_FALSE(instrument.received().empty()) << "the request went out and its answer is awaited";

    const auto deleted = juce::Time::getMillisecondCounter();
    thread.reset();
    // Deletion must end before the inquiry time-out would have, which shows the wait was cut short
    // rather than run out.
    EXPECT_LT(juce::Time::getMillisecondCounter() - deleted, solmira::midi::MidiCommunicationTask::inquiryTimeoutMs);
}

TEST_F(MidiCommunicationFailureTest, PortsThatDoNotOpenFailWithoutRunningTheProcess)
{
    // An input port name that does not exist makes opening the ports fail before the process
    // starts.
    solmira::midi::MidiDeviceManager::getInstance()->setInPortName("gone");
    solmira::data::LibraryData destination;
    solmira::midi::ReceiveSelectedProgramProcess process({1}, destination);
    EXPECT_EQ(runner.run(process.getTitle(), process), Result::canceled);
    EXPECT_EQ(runner.getLastResultCode(), Result::failedToOpenDialog);
    EXPECT_TRUE(instrument.received().empty());
    // A single report arrives with a port-opening text, which differs from the status text of
    // failedToOpenDialog tested above.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, "Failed to open the MIDI port.");
}

TEST_F(MidiCommunicationFailureTest, SoftwareUpTo1_0_12SkipsBothUserDataProcesses)
{
    const struct
    {
        std::array<std::uint8_t, 3> version;
        bool skipped;
    } cases[] = {{{1, 0, 12}, true}, {{1, 0, 0}, true}, {{1, 0, 13}, false}, {{1, 1, 0}, false}, {{2, 0, 5}, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(juce::String(c.version[0]) + "." + juce::String(c.version[1]) + "." + juce::String(c.version[2]));
        // The version bytes go into the inquiry reply, and that reply is what the processes base
        // their decision on.
        instrument.setSoftwareVersion(c.version);
        solmira::data::UserData userData;
        solmira::midi::ReceiveUserDataProcess receive(userData);
        solmira::midi::WriteUserDataProcess write(userData);
        for (auto* process : std::initializer_list<solmira::midi::MidiCommunicationProcess*>{&receive, &write})
        {
            const auto before = instrument.received().size();
            EXPECT_EQ(run(*process), Result::noError);
            // A skipped process still succeeds and reports full progress.
            EXPECT_FLOAT_EQ(process->getProgress(), 1.0f);
            const auto sent = instrument.received().size() - before;
            // Only the inquiry is sent when a process is skipped. Otherwise there are 48 slot
            // exchanges after it, 49 in all, for the receive process and the write process alike.
            EXPECT_EQ(sent, c.skipped ? 1u : 49u) << "the inquiry, then one exchange per slot unless skipped";
        }
    }
}
} // namespace
