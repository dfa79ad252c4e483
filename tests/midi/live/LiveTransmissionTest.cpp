/*
 * Runs live transmissions of the current program against the fixture's scripted instrument and
 * checks what it received. Signal lets the instrument's hook and the test thread wait on each
 * other, so a transmission can be held open while more live data arrives. The tests show that
 * submits made during a transmission collapse into one carrying the newest state, that live data
 * offered while a transfer runs is dropped, and that selecting a library program reaches the
 * instrument as a current-program dump.
 */
#include "../communication/TransferFixture.h"
#include "data/CurrentProgramData.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <condition_variable>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
using namespace solmira::test;
using Bytes = ScriptedInstrument::Bytes;
namespace Format = solmira::midi::SysExFormat;

solmira::data::ProgramData programWithName(const juce::String& name)
{
    solmira::data::ProgramData program;
    program.setName(name);
    return program;
}

/** Set once on one thread, awaited on another (at most ten seconds, so a fault fails instead of hanging). */
class Signal
{
public:
    void set()
    {
        std::lock_guard<std::mutex> guard(lock);
        isSet = true;
        changed.notify_all();
    }

    // Returns false if ten seconds pass without set(); the predicate also covers a set() that came
    // before the wait, and spurious wakeups.
    bool wait()
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(10), [this] { return isSet; });
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    bool isSet = false;
};

using LiveTransmissionTest = TransferFixture;

TEST_F(LiveTransmissionTest, SubmitsDuringATransmissionMergeIntoOneMoreCarryingTheNewest)
{
    ASSERT_TRUE(solmira::midi::MidiDeviceManager::getInstance()->openPorts());
    Signal held, released;
    int dumps = 0;
    // Blocks inside the hook on the first current-program dump only, keeping that transmission
    // open until the test releases it.
    instrument.setHook(
        [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            if (message.function == Format::Function::currentProgramDump && ++dumps == 1)
            {
                held.set();
                released.wait();
            }
            return std::nullopt;
        });

    solmira::midi::MidiCommunicationProcessFactory factory;
    solmira::midi::AsyncCurrentProgramTransmitter transmitter(
        [&factory](const solmira::data::ProgramData& program)
        { return factory.createTransmitCurrentProgramProcess(program); });
    transmitter.submit(programWithName("state 0"));
    ASSERT_TRUE(held.wait());
    // Ten submits arrive while the first dump is still held.
    for (int i = 1; i <= 10; ++i)
        transmitter.submit(programWithName("state " + juce::String(i)));
    released.set();
    // Allows 20 seconds for the transmitter thread to send whatever remains queued and exit.
    ASSERT_TRUE(transmitter.waitForThreadToExit(20000));

    std::vector<juce::String> sentNames;
    const solmira::midi::MidiMessageAnalyzer analyzer(Format::instrumentFamilyCode);
    // Decodes each current-program dump the instrument received back into a program to read its
    // name.
    for (const auto& message : instrument.received())
        if (message.function == Format::Function::currentProgramDump)
        {
            const auto dump = analyzer.analyze(message.bytes.data(), message.bytes.size());
            solmira::data::ProgramData sent;
            sent.setRecord(dump.payload.getData(), dump.payload.getSize());
            sentNames.push_back(sent.getName().trimEnd());
        }
    // States 1 to 9 were replaced before they could be sent.
    EXPECT_EQ(sentNames, (std::vector<juce::String>{"state 0", "state 10"}));
}

TEST_F(LiveTransmissionTest, LiveDataHandedInDuringATransferIsDropped)
{
    auto* manager = solmira::midi::MidiCommunicationManager::getInstance();
    // The runner's progress callback hands live data to the manager in the middle of the program
    // transfer.
    manager->setRunner(std::make_unique<solmira::midi::HeadlessMidiCommunicationRunner>(
        [manager](float, const juce::String&, const juce::String&)
        {
            manager->transmitCurrentProgram(programWithName("dropped"));
            manager->transmitCurrentTuneOct(solmira::data::TuneOctData());
        }));
    solmira::data::LibraryData library;
    ASSERT_EQ(manager->receiveSelectedPrograms({5}, library), Result::noError);

    // Deleting the manager waits for any transmission it started.
    delete manager;
    // Only the inquiry and the program request arrived, so neither live transmission was sent.
    EXPECT_EQ(instrument.receivedFunctions(),
              (std::vector<std::uint8_t>{ScriptedInstrument::inquiry, Format::Function::programDumpRequest}));
}

TEST_F(LiveTransmissionTest, TheCurrentProgramReachesTheInstrumentThroughTheManager)
{
    ASSERT_TRUE(solmira::midi::MidiDeviceManager::getInstance()->openPorts());
    Signal sent;
    instrument.setHook(
        [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            if (message.function == Format::Function::currentProgramDump)
                sent.set();
            return std::nullopt;
        });
    auto* manager = solmira::midi::MidiCommunicationManager::getInstance();
    auto* current = solmira::data::CurrentProgramData::getInstance();
    // Selecting a library program is what starts the transmission; the test makes no send call of
    // its own.
    current->selectLibraryProgram(7);
    const auto expected = current->getProgram().getRecord();

    ASSERT_TRUE(sent.wait());
    delete manager;
    current->clear();
    const auto received = instrument.received();
    // The inquiry comes first, so received[1] is the dump.
    ASSERT_EQ(instrument.receivedFunctions(),
              (std::vector<std::uint8_t>{ScriptedInstrument::inquiry, Format::Function::currentProgramDump}));
    const auto dump = solmira::midi::MidiMessageAnalyzer(Format::instrumentFamilyCode)
                          .analyze(received[1].bytes.data(), received[1].bytes.size());
    EXPECT_EQ(bytesOf(dump.payload), bytesOf(expected));
}
} // namespace
