/*
 * Drives each transfer process of the librarian against the ScriptedInstrument on the loopback
 * device. Each test checks the order of functions the instrument logged, the numbers and payloads
 * those messages carried, and what the process wrote back into the data. The fixture runs a
 * process to its end through the headless runner. Since the instrument answers on the sender's
 * thread, a hook runs inside the exchange, on the process's thread, and can cancel it there. The
 * instrument's log grows across every run within one test, so indices into it continue from
 * earlier runs. A message number is read from bytes 7 and 8 as two 7-bit halves.
 */
#include "TransferFixture.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/transfer/ReceiveLibraryProcess.h"
#include "midi/transfer/ReceiveSelectedProgramProcess.h"
#include "midi/transfer/ReceiveTuningProcess.h"
#include "midi/transfer/ReceiveUserDataProcess.h"
#include "midi/transfer/TransmitTuningProcess.h"
#include "midi/transfer/WriteLibraryProcess.h"
#include "midi/transfer/WriteSelectedProgramProcess.h"
#include "midi/transfer/WriteUserDataProcess.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using Result = solmira::midi::MidiCommunicationResult;
using namespace solmira::test;
using Bytes = ScriptedInstrument::Bytes;
using Functions = std::vector<std::uint8_t>;
namespace Format = solmira::midi::SysExFormat;
namespace Function = Format::Function;
using solmira::data::LibraryData;
using solmira::data::UserSlotData;

// Parses a logged message with the analyzer for the instrument family, giving its kind, number and
// payload.
solmira::midi::AnalyzedInformation analyze(const ScriptedInstrument::Received& message)
{
    return solmira::midi::MidiMessageAnalyzer(Format::instrumentFamilyCode)
        .analyze(message.bytes.data(), message.bytes.size());
}

// Builds count copies of one function code for an expected sequence.
Functions repeated(std::uint8_t function, std::size_t count)
{
    return Functions(count, function);
}

// Joins the parts in their given order, so an expected sequence reads phase by phase.
Functions concat(std::initializer_list<Functions> parts)
{
    Functions all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/** Cancels the process the way the Cancel button does, from inside the exchange on its thread. */
void cancelRunningProcess()
{
    // juce::Thread::getCurrentThread returns null on a thread not started by juce::Thread, so this
    // must only run on the process's thread, as it does inside a hook.
    juce::Thread::getCurrentThread()->signalThreadShouldExit();
}

using TransferProcessTest = TransferFixture;

TEST_F(TransferProcessTest, LibraryReceptionRequestsEverythingInOrderAndFillsTheLibrary)
{
    LibraryData destination;
    solmira::midi::ReceiveLibraryProcess process(destination);
    ASSERT_EQ(run(process), Result::noError);

    const auto received = instrument.received();
    // The expected sequence is one inquiry, then 500 program requests, one live set request, 6
    // scale requests and 6 octave requests: 514 messages in all.
    EXPECT_EQ(instrument.receivedFunctions(), concat({{ScriptedInstrument::inquiry},
                                                      repeated(Function::programDumpRequest, 500),
                                                      {Function::liveSetDumpRequest},
                                                      repeated(Function::tuneScaleDumpRequest, 6),
                                                      repeated(Function::tuneOctDumpRequest, 6)}));
    // Index i + 1 skips the inquiry. The number is low 7 bits plus high 7 bits: for 499, byte 7 is
    // 115 and byte 8 is 3, since 3 * 128 + 115 = 499.
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(received[(size_t) i + 1].at(7) | (received[(size_t) i + 1].at(8) << 7), i);

    for (int i : {0, 1, 250, 499})
        EXPECT_EQ(bytesOf(destination.program(i).getRecord()), ScriptedInstrument::programRecord(i)) << i;
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ(bytesOf(destination.tuneScale(k).getRecord()), ScriptedInstrument::tuneScaleRecord(k)) << k;
        EXPECT_EQ(bytesOf(destination.tuneOct(k).getRecord()), ScriptedInstrument::tuneOctRecord(k)) << k;
    }
    // The live set record the instrument answers with has fixed content, which gives 0 and 307 at
    // these two entries.
    EXPECT_EQ(destination.liveSets().entry(0, 0), 0);
    EXPECT_EQ(destination.liveSets().entry(3, 7), 307);
    EXPECT_FLOAT_EQ(process.getProgress(), 1.0f);
    // After a successful run the status text stays the reception's own text.
    EXPECT_EQ(process.getStatusText(), "Receiving all program data from the solmira...");
}

TEST_F(TransferProcessTest, LibraryTransmissionWritesEverythingAndKeepsTheInstrumentsLiveSetBytes)
{
    LibraryData source;
    // Slot k is given the record of k + 1, so what arrives can't be mistaken for the instrument's
    // default dump for slot k.
    for (int k = 0; k < 500; ++k)
        source.program(k).setRecord(ScriptedInstrument::programRecord(k + 1).data(), Format::programRecordSize);
    source.liveSets().setEntry(1, 2, 499);
    source.liveSets().setEntry(3, 7, solmira::data::LiveSetData::emptyEntry);

    solmira::midi::WriteLibraryProcess process(source);
    ASSERT_EQ(run(process), Result::noError);

    const auto received = instrument.received();
    // The live set is requested after the tunings and dumped back last, so the block can be
    // rebuilt from the instrument's own bytes.
    EXPECT_EQ(instrument.receivedFunctions(), concat({{ScriptedInstrument::inquiry},
                                                      repeated(Function::programDump, 500),
                                                      repeated(Function::tuneScaleDump, 6),
                                                      repeated(Function::tuneOctDump, 6),
                                                      {Function::liveSetDumpRequest, Function::liveSetDump}}));
    for (int k : {0, 499})
    {
        const auto dump = analyze(received[(size_t) k + 1]);
        EXPECT_EQ(dump.number, k);
        EXPECT_EQ(bytesOf(dump.payload), ScriptedInstrument::programRecord(k + 1));
    }

    // The expected block starts from the instrument's record. Only the entry bytes are replaced,
    // so every other byte must come back unchanged.
    auto expectedBlock = ScriptedInstrument::liveSetRecord();
    for (int g = 0; g < 4; ++g)
        for (int e = 0; e < 8; ++e)
        {
            const auto value = source.liveSets().entry(g, e);
            // Each group spans 32 bytes, and entry e sits little-endian at 32g + 4 + 2e. Group 1
            // entry 2 set to 499 (0x1F3) puts 0xF3 at offset 40 and 0x01 at offset 41.
            expectedBlock[(size_t) (32 * g + 4 + 2 * e)] = (std::uint8_t)(value & 0xFF);
            expectedBlock[(size_t) (32 * g + 5 + 2 * e)] = (std::uint8_t)(value >> 8);
        }
    EXPECT_EQ(bytesOf(analyze(received.back()).payload), expectedBlock);
}

TEST_F(TransferProcessTest, CancelInTheProgramPhaseFailsAndInTheTuningPhaseSucceeds)
{
    const struct
    {
        const char* name;
        std::uint8_t cancelAt;
        Result expectedCode;
        std::uint8_t lastFunction;
    } cases[] = {
        {"program phase", Function::programDumpRequest, Result::canceled, Function::programDumpRequest},
        {"tuning phase", Function::tuneScaleDumpRequest, Result::noError, Function::tuneScaleDumpRequest},
    };
    // Within one process run, the hook cancels when the request for number 2 of the case's
    // function arrives.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The hook captures c by reference and is replaced on each pass, so each pass cancels at
        // its own phase.
        instrument.setHook(
            [&](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
            {
                if (message.function == c.cancelAt && message.at(7) == 2)
                    cancelRunningProcess();
                return std::nullopt;
            });
        // The log keeps the first case's messages, so the second case counts only what follows
        // this size.
        const auto before = instrument.received().size();
        LibraryData destination;
        solmira::midi::ReceiveLibraryProcess process(destination);
        EXPECT_EQ(run(process), c.expectedCode);
        const auto received = instrument.received();
        // The cancelling request is the last logged message, so no request is sent after the
        // cancel.
        EXPECT_EQ(received.back().function, c.lastFunction) << "the exchange in flight ends, nothing follows";
        EXPECT_EQ(received.back().at(7), 2);
        EXPECT_EQ(process.getStatusText(),
                  c.expectedCode == Result::canceled ? "Canceled." : "Receiving all program data from the solmira...");
        EXPECT_GT(received.size(), before);
        // A cancel in the program phase leaves the destination at its defaults. A cancel in the
        // tuning phase still hands over the programs already received.
        EXPECT_EQ(bytesOf(destination.program(1).getRecord()), c.expectedCode == Result::canceled
                                                                   ? bytesOf(LibraryData().program(1).getRecord())
                                                                   : ScriptedInstrument::programRecord(1))
            << "a cancelled reception hands over nothing";
    }
}

TEST_F(TransferProcessTest, SelectedProgramsTravelInTheGivenOrderToTheirOwnSlots)
{
    LibraryData destination;
    solmira::midi::ReceiveSelectedProgramProcess receive({7, 3, 499}, destination);
    ASSERT_EQ(run(receive), Result::noError);
    auto received = instrument.received();
    // Four messages: the inquiry, then one request each for 7, 3 and 499, in the given order.
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[1].at(7), 7);
    // 499 needs both number bytes, unlike 7, which fits in byte 7.
    EXPECT_EQ(received[3].at(7) | (received[3].at(8) << 7), 499);
    EXPECT_EQ(bytesOf(destination.program(3).getRecord()), ScriptedInstrument::programRecord(3));
    EXPECT_EQ(bytesOf(destination.program(4).getRecord()), bytesOf(LibraryData().program(4).getRecord()))
        << "unselected slots stay as they were";

    solmira::midi::WriteSelectedProgramProcess write({12, 0}, destination);
    ASSERT_EQ(run(write), Result::noError);
    received = instrument.received();
    // The write adds an inquiry and two dumps to the four logged before, so the dumps are at 5 and
    // 6.
    ASSERT_EQ(received.size(), 7u);
    EXPECT_EQ(analyze(received[5]).number, 12);
    EXPECT_EQ(analyze(received[6]).number, 0);

    solmira::midi::WriteSelectedProgramProcess none({}, destination);
    EXPECT_EQ(run(none), Result::noError);
    // The log grows by one, from 7 to 8.
    EXPECT_EQ(instrument.received().size(), 8u) << "an empty selection sends only the inquiry";
}

TEST_F(TransferProcessTest, OneScaleAndOneOctaveTuning)
{
    solmira::data::TuneScaleData scale;
    solmira::midi::ReceiveTuneScaleProcess receiveScale(2, scale);
    ASSERT_EQ(run(receiveScale), Result::noError);
    EXPECT_EQ(bytesOf(scale.getRecord()), ScriptedInstrument::tuneScaleRecord(2));
    // The scale reception leaves its status text empty, while the octave reception below has one.
    EXPECT_TRUE(receiveScale.getStatusText().isEmpty()) << "the scale reception shows no texts";

    solmira::data::TuneOctData octave;
    solmira::midi::ReceiveTuneOctProcess receiveOctave(5, octave);
    ASSERT_EQ(run(receiveOctave), Result::noError);
    EXPECT_EQ(bytesOf(octave.getRecord()), ScriptedInstrument::tuneOctRecord(5));
    EXPECT_EQ(receiveOctave.getStatusText(), "Receivig octave tuning from the solmira...");

    // The octave received from slot 5 is sent to slot 4, so the dump carries number 4 with record
    // 5's bytes.
    solmira::midi::TransmitTuneOctProcess transmitOctave(4, octave);
    ASSERT_EQ(run(transmitOctave), Result::noError);
    const auto dump = analyze(instrument.received().back());
    EXPECT_EQ(dump.kind, solmira::midi::MessageKind::TuneOctDump);
    EXPECT_EQ(dump.number, 4);
    EXPECT_EQ(bytesOf(dump.payload), ScriptedInstrument::tuneOctRecord(5));
}

// A header of userSlotHeaderSize zero bytes, except that the first byte is the id and the second
// is 0x01.
Bytes unitHeader(std::uint8_t id)
{
    Bytes header(Format::userSlotHeaderSize, 0);
    header[0] = id;
    header[1] = 0x01;
    return header;
}

TEST_F(TransferProcessTest, UserDataReceptionBuildsEachSlotFromItsReply)
{
    // Only the request for delay effect slot 3 is answered with a unit; every other request keeps
    // the default answer, which leaves slot 2 empty.
    instrument.setHook(
        [this](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            if (message.function == Function::userSlotDataRequest && message.at(7) == Format::Module::delayEffect &&
                message.at(8) == 3)
                return instrument.userSlotReply(Format::Module::delayEffect, 3, unitHeader(0x21));
            return std::nullopt;
        });
    solmira::data::UserData destination;
    solmira::midi::ReceiveUserDataProcess process(destination);
    ASSERT_EQ(run(process), Result::noError);

    const auto& slot = destination.delayEffect(3);
    EXPECT_EQ(slot.getSlotState(), UserSlotData::slotOccupied);
    EXPECT_EQ(slot.getDeviceSlot(), 3);
    EXPECT_EQ(bytesOf(slot.getHeader()), unitHeader(0x21));
    EXPECT_EQ(destination.delayEffect(2).getSlotState(), UserSlotData::slotEmpty);
    EXPECT_FLOAT_EQ(process.getProgress(), 1.0f);
}

TEST_F(TransferProcessTest, UserDataTransmissionMovesSwappedUnitsWritesLoadedOnesAndClearsEmptySlots)
{
    solmira::data::UserData userData;
    const auto header0 = unitHeader(0x10);
    const auto header1 = unitHeader(0x11);
    // The units are swapped: oscillator 0 shows the unit of instrument slot 1, and oscillator 1
    // shows the unit of instrument slot 0.
    userData.oscillator(0) = solmira::data::UserOscData(1, header0.data(), header0.size());
    userData.oscillator(1) = solmira::data::UserOscData(0, header1.data(), header1.size());
    juce::MemoryBlock unit(100, true);
    unit[0] = 0x12;
    unit[1] = 0x01;
    // A 100-byte unit whose first bytes are 0x12 and 0x01 counts as loaded rather than occupied,
    // as the next line checks.
    userData.oscillator(2) = solmira::data::UserOscData(unit);
    ASSERT_EQ(userData.oscillator(2).getSlotState(), UserSlotData::slotLoaded);

    solmira::midi::WriteUserDataProcess process(userData);
    ASSERT_EQ(run(process), Result::noError);

    const auto received = instrument.received();
    // One move request, one unit dump for slot 2, then 45 clear requests for the remaining slots.
    EXPECT_EQ(instrument.receivedFunctions(),
              concat({{ScriptedInstrument::inquiry, Function::userSlotMoveRequest, Function::userUnitDump},
                      repeated(Function::userSlotClearRequest, 13 + 16 + 8 + 8)}));
    // Bytes 7 up to, but not including, the closing byte hold the move's module, source and
    // destination.
    EXPECT_EQ(Bytes(received[1].bytes.begin() + 7, received[1].bytes.end() - 1),
              (Bytes{Format::Module::oscillator, 0, 1}))
        << "one move request from 0 to 1";
    EXPECT_EQ(received[2].at(7), Format::Module::oscillator);
    EXPECT_EQ(received[2].at(8), 2);
    // The first clear goes to slot 3, right after the three slots in use.
    EXPECT_EQ(received[3].at(8), 3) << "clears follow from slot 3";

    // The process updates userData in place: after the move and the write, each slot's device slot
    // equals its own index.
    for (int slot : {0, 1, 2})
    {
        EXPECT_EQ(userData.oscillator(slot).getSlotState(), UserSlotData::slotOccupied) << slot;
        EXPECT_EQ(userData.oscillator(slot).getDeviceSlot(), slot) << slot;
    }
    EXPECT_FLOAT_EQ(process.getProgress(), 1.0f);
}

TEST_F(TransferProcessTest, UserDataTransmissionStillWritesALoadedUnitWhoseSlotAMoveFreed)
{
    // The unit of instrument slot 0 is shown in slot 1; a new unit was loaded into slot 0.
    solmira::data::UserData userData;
    const auto header = unitHeader(0x10);
    // Slot 1 shows the unit of instrument slot 0, and a new unit is loaded into slot 0.
    userData.modulationEffect(1) = solmira::data::UserModFXData(0, header.data(), header.size());
    juce::MemoryBlock unit(64, true);
    unit[0] = 0x13;
    userData.modulationEffect(0) = solmira::data::UserModFXData(unit);

    solmira::midi::WriteUserDataProcess process(userData);
    ASSERT_EQ(run(process), Result::noError);

    std::vector<std::pair<int, int>> moduleWrites;
    for (const auto& message : instrument.received())
        if (message.function == Function::userSlotMoveRequest || message.function == Function::userUnitDump)
            moduleWrites.emplace_back(message.function, message.at(8));
    // The move out of slot 0 comes before the dump into slot 0, so the moved unit is not
    // overwritten before it leaves.
    EXPECT_EQ(moduleWrites,
              (std::vector<std::pair<int, int>>{{Function::userSlotMoveRequest, 0}, {Function::userUnitDump, 0}}));
    EXPECT_EQ(userData.modulationEffect(0).getDeviceSlot(), 0);
    EXPECT_EQ(userData.modulationEffect(1).getDeviceSlot(), 1);
}

TEST_F(TransferProcessTest, ManagerReportsFailureAndIsReadyForLiveDataAfterwards)
{
    auto* manager = solmira::midi::MidiCommunicationManager::getInstance();
    instrument.setHook(
        [this](const ScriptedInstrument::Received& message) -> std::optional<Bytes>
        {
            // A negative acknowledgement for program 3 makes the reception fail partway.
            if (message.function == Function::programDumpRequest && message.at(7) == 3)
                return instrument.negativeAcknowledgement();
            return std::nullopt;
        });
    LibraryData destination;
    EXPECT_EQ(manager->receiveLibrary(destination), Result::canceled);
    // After the failure the manager is not communicating, so a new request can start.
    EXPECT_FALSE(manager->isCommunicating());

    // An empty hook brings back the default answers for the second request.
    instrument.setHook({});
    EXPECT_EQ(manager->receiveSelectedPrograms({1}, destination), Result::noError);
}
} // namespace
