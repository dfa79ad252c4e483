/*
 * Runs the transfer processes end to end against a loopback instrument emulator, then checks what
 * ended up on each side. Each test seeds the emulator's memory through changeMemory, runs a
 * process through the headless runner, and compares the emulator's memory, the destination data
 * and the emulator's exchange count with what it expects. Faults are armed at an exchange number
 * counted from the emulator's current count, because that count keeps growing across the cases of
 * a loop on the same emulator. Each fault is disarmed right after its run, so the next case starts
 * without it.
 */
#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/sysex/SysExFormat.h"
#include "midi/transfer/ReceiveLibraryProcess.h"
#include "midi/transfer/ReceiveSelectedProgramProcess.h"
#include "midi/transfer/ReceiveUserDataProcess.h"
#include "midi/transfer/WriteLibraryProcess.h"
#include "midi/transfer/WriteSelectedProgramProcess.h"
#include "midi/transfer/WriteUserDataProcess.h"
#include "support/InstrumentPorts.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
using solmira::data::LibraryData;
using solmira::midi::EmulatorFault;
using solmira::midi::InstrumentMemory;
using solmira::test::distinctLibrary;
using solmira::test::expectSameLibrary;
namespace Format = solmira::midi::SysExFormat;

class EmulatorTransferTest : public testing::Test
{
protected:
    // Both port names match the name the emulator is built with below, so every process talks to
    // it.
    void SetUp() override { solmira::test::useInstrumentPorts("solmira", "solmira"); }

    // Destroys the device manager singleton, if one exists, so the next test starts with a new one
    // and fresh port settings.
    void TearDown() override { delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating(); }

    // Returns the runner's last result code, not the value run itself gives back. The two can
    // differ: when the ports fail to open, run returns canceled while the last code is
    // failedToOpenDialog.
    Result run(solmira::midi::MidiCommunicationProcess& process)
    {
        runner.run(process.getTitle(), process);
        return runner.getLastResultCode();
    }

    // Its name must stay equal to the port names set in SetUp.
    solmira::midi::LoopbackInstrumentEmulator instrument{"solmira", 9};
    solmira::midi::HeadlessMidiCommunicationRunner runner;
};

TEST_F(EmulatorTransferTest, LibraryTravelsBothWaysUnchanged)
{
    // A distinct seed gives each library different contents, so data from the wrong library would
    // be caught.
    const auto onInstrument = distinctLibrary(1);
    instrument.getEmulator().changeMemory([&](InstrumentMemory& memory) { memory.loadFrom(onInstrument); });

    LibraryData received;
    solmira::midi::ReceiveLibraryProcess reception(received);
    ASSERT_EQ(run(reception), Result::noError);
    expectSameLibrary(received, onInstrument);
    // The count is 1 + 500 + 1 + 6 + 6: the inquiry, one exchange per program, one for the live
    // sets, then two groups of six. The octave tables come last, since the reception test below
    // refuses exchange 514 as the last octave.
    EXPECT_EQ(instrument.getEmulator().getExchangeCount(), 1 + 500 + 1 + 6 + 6);

    const auto toSend = distinctLibrary(2);
    // The live set block is kept before the write so its bytes outside the entries can be compared
    // afterwards.
    const auto liveSetBefore = instrument.getEmulator().getMemory().liveSetBlock;
    solmira::midi::WriteLibraryProcess transmission(toSend);
    ASSERT_EQ(run(transmission), Result::noError);
    LibraryData stored;
    const auto memory = instrument.getEmulator().getMemory();
    memory.storeTo(stored);
    expectSameLibrary(stored, toSend);
    // Only the bytes at the two ends of the block are checked. The write must leave them as they
    // were, not replace the whole block.
    EXPECT_EQ(memory.liveSetBlock[0], liveSetBefore[0]) << "bytes around the entries come back unchanged";
    EXPECT_EQ(memory.liveSetBlock[127], liveSetBefore[127]);
}

TEST_F(EmulatorTransferTest, EmulatorFaultsEndTheProcessWithTheirCode)
{
    // Each case runs one process for programs 1, 2 and 3, with one fault armed at one exchange.
    const struct
    {
        const char* name;
        EmulatorFault fault;
        bool writing;
        Result expectedCode;
    } cases[] = {
        {"foreign maker", EmulatorFault::foreignMaker, false, Result::targetDevice},
        {"foreign family", EmulatorFault::foreignFamily, false, Result::targetDevice},
        {"nak to a request", EmulatorFault::negativeAcknowledgement, false, Result::nakOnReceive},
        {"nak to a dump", EmulatorFault::negativeAcknowledgement, true, Result::nakOnWrite},
        {"broken dump", EmulatorFault::brokenDump, false, Result::messageBroken},
        {"unrelated message first", EmulatorFault::unrelatedMessage, false, Result::noError},
    };
    LibraryData library;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A maker or family fault is put on the first exchange, the inquiry reply. Every other
        // fault is put on exchange 3, the second program, after the inquiry and program 1.
        const auto faultyExchange =
            c.fault == EmulatorFault::foreignMaker || c.fault == EmulatorFault::foreignFamily ? 1 : 3;
        // Armed relative to the current count, because earlier cases have already advanced it.
        instrument.getEmulator().armFault(c.fault, instrument.getEmulator().getExchangeCount() + faultyExchange);
        const auto before = instrument.getEmulator().getExchangeCount();
        std::unique_ptr<solmira::midi::MidiCommunicationProcess> process;
        if (c.writing)
            process = std::make_unique<solmira::midi::WriteSelectedProgramProcess>(std::vector<int>{1, 2, 3}, library);
        else
            process =
                std::make_unique<solmira::midi::ReceiveSelectedProgramProcess>(std::vector<int>{1, 2, 3}, library);
        EXPECT_EQ(run(*process), c.expectedCode);
        instrument.getEmulator().disarmFault(c.fault);
        // A failure stops the process at the faulty exchange, so exactly faultyExchange exchanges
        // happen. The unrelated message is skipped, so that process completes: the inquiry plus
        // three programs makes 4.
        EXPECT_EQ(instrument.getEmulator().getExchangeCount() - before,
                  c.expectedCode == Result::noError ? 4 : faultyExchange)
            << "nothing follows the failing exchange";
    }
}

TEST_F(EmulatorTransferTest, AFailedReceptionLeavesTheDestinationAsItWas)
{
    // Oscillator slot 0 and delay slot 2 each get a 64-byte unit whose first byte is its module,
    // so a user data reception has occupied slots to read.
    instrument.getEmulator().changeMemory(
        [](InstrumentMemory& memory)
        {
            memory.loadFrom(distinctLibrary(3));
            for (const auto module : {Format::Module::oscillator, Format::Module::delayEffect})
            {
                auto& unit = memory.userSlot(module, module == Format::Module::oscillator ? 0 : 2);
                unit = juce::MemoryBlock(64, true);
                unit[0] = (char) module;
            }
        });
    // Each exchange number is counted from the current count: 300 falls among the programs, 502 is
    // the live set exchange (1 + 500 + 1), 514 is the last exchange of the library, and exchange 3
    // of a two-program selection is its last program.
    const struct
    {
        const char* name;
        EmulatorFault fault;
        int exchange;
        Result expectedCode;
    } cases[] = {
        {"library, a program refused", EmulatorFault::negativeAcknowledgement, 300, Result::nakOnReceive},
        {"library, live sets broken", EmulatorFault::brokenDump, 502, Result::messageBroken},
        {"library, last octave refused", EmulatorFault::negativeAcknowledgement, 514, Result::nakOnReceive},
        {"selected programs, the last one refused", EmulatorFault::negativeAcknowledgement, 3, Result::nakOnReceive},
        {"user data, a delay slot broken", EmulatorFault::brokenDump, 36, Result::messageBroken},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh library and user data, so it cannot see what an earlier case left
        // behind.
        auto library = distinctLibrary(4);
        solmira::data::UserData userData;
        // A reverb entry at device slot 2 is set up in advance, so the test can check that a
        // failed reception leaves it untouched.
        userData.reverbEffect(2) = solmira::data::UserRevFXData(2, "\x03\x01", 2);
        const auto libraryBefore = library;
        std::unique_ptr<solmira::midi::MidiCommunicationProcess> process;
        // The case name's prefix chooses the process, so each name must start with "library",
        // "selected" or anything else for user data.
        if (juce::String(c.name).startsWith("library"))
            process = std::make_unique<solmira::midi::ReceiveLibraryProcess>(library);
        else if (juce::String(c.name).startsWith("selected"))
            process = std::make_unique<solmira::midi::ReceiveSelectedProgramProcess>(std::vector<int>{4, 1}, library);
        else
            process = std::make_unique<solmira::midi::ReceiveUserDataProcess>(userData);

        instrument.getEmulator().armFault(c.fault, instrument.getEmulator().getExchangeCount() + c.exchange);
        EXPECT_EQ(run(*process), c.expectedCode);
        instrument.getEmulator().disarmFault(c.fault);
        // The destination must come out exactly as it was. For the user data case this holds even
        // though the instrument has oscillator slot 0 occupied.
        expectSameLibrary(library, libraryBefore);
        EXPECT_EQ(userData.oscillator(0).getSlotState(), solmira::data::UserSlotData::slotEmpty);
        EXPECT_EQ(userData.reverbEffect(2).getDeviceSlot(), 2);
    }
}

TEST_F(EmulatorTransferTest, UserUnitsEndUpWhereTheUserPutThem)
{
    // unitC is shorter than the others and is not on the instrument yet, so it tests storing a new
    // unit from its full bytes.
    juce::MemoryBlock unitA(64, true), unitB(64, true), unitC(48, true);
    // A unit's first byte names its module; the third tells these apart.
    for (auto* unit : {&unitA, &unitB, &unitC})
        (*unit)[0] = Format::Module::oscillator;
    unitA[2] = 0x11;
    unitB[2] = 0x22;
    unitC[2] = 0x33;
    instrument.getEmulator().changeMemory(
        [&](InstrumentMemory& memory)
        {
            memory.userSlot(Format::Module::oscillator, 0) = unitA;
            memory.userSlot(Format::Module::oscillator, 1) = unitB;
            // Reverb slot 7 is given a unit that the user data below does not contain, so the
            // write has to clear it.
            memory.userSlot(Format::Module::reverbEffect, 7) = unitA;
        });

    solmira::data::UserData userData;
    const auto headerOf = [](const juce::MemoryBlock& unit) { return unit.getData(); };
    // Entries 0 and 1 point at each other's device slots (1 and 0) and carry each other's header
    // bytes. A correct write therefore swaps the two units on the instrument.
    userData.oscillator(0) = solmira::data::UserOscData(1, headerOf(unitB), 32);
    userData.oscillator(1) = solmira::data::UserOscData(0, headerOf(unitA), 32);
    userData.oscillator(5) = solmira::data::UserOscData(unitC);

    solmira::midi::WriteUserDataProcess process(userData);
    ASSERT_EQ(run(process), Result::noError);
    const auto memory = instrument.getEmulator().getMemory();
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 0), unitB);
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 1), unitA);
    EXPECT_EQ(memory.userSlot(Format::Module::oscillator, 5), unitC);
    // Any slot on the instrument that no user entry refers to ends up with zero size.
    EXPECT_EQ(memory.userSlot(Format::Module::reverbEffect, 7).getSize(), 0u) << "a slot the user emptied is cleared";
    // Writing updates the user data as well: the new unit is marked occupied and takes the device
    // slot it was stored in.
    EXPECT_EQ(userData.oscillator(5).getSlotState(), solmira::data::UserSlotData::slotOccupied);
    EXPECT_EQ(userData.oscillator(5).getDeviceSlot(), 5);
}
} // namespace
