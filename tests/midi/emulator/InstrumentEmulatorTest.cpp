/*
 * Drives an InstrumentEmulator on channel 12 with system-exclusive messages, built either by
 * SysExGenerator or by hand, and decodes its answers with MidiMessageAnalyzer. The fixture seeds
 * the emulator's memory with numbered and current records and one oscillator user unit, so answers
 * can be compared with getMemory(). Every test goes through handleMessage, which returns an
 * EmulatorExchange holding an exchange number, the answers with their delays, and a summary.
 * Ignored messages leave the exchange number and getExchangeCount at zero. Faults are armed for
 * one exchange number or for every exchange, act only on those exchanges, and are counted per
 * fault.
 */
#include "midi/emulator/InstrumentEmulator.h"
#include "midi/sysex/DeviceSearchMessage.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace solmira::midi;
using solmira::test::blockOf;
using solmira::test::Bytes;
using solmira::test::bytesOf;
using solmira::test::patternBytes;

// Family, channel and module codes shared by the emulator, the generator and the analyzer, so all
// three agree on which device and which module a message addresses.
constexpr int family = SysExFormat::instrumentFamilyCode;
constexpr int channel = 12;
constexpr int oscillator = SysExFormat::Module::oscillator;
constexpr int modulationEffect = SysExFormat::Module::modulationEffect;

/** An instrument message on the test's channel: F0 42 3C 00 01 4B function arguments F7. */
Bytes instrumentMessage(std::uint8_t function)
{
    // Every emulator answer is checked to start with these same six bytes; here no argument bytes
    // follow the function byte, so the message is always eight bytes long.
    return {0xF0, 0x42, 0x3C, 0x00, 0x01, 0x4B, function, 0xF7};
}

/** A user unit binary of the given kind: a 32-byte header whose first byte is the kind, then data. */
Bytes unitOfKind(std::uint8_t kind, std::size_t size = 64)
{
    // Byte 0 carries the kind that the emulator compares with the target module, and byte 1 is
    // cleared; size sets the unit length, so 31 gives a unit shorter than its 32-byte header.
    auto unit = patternBytes(size);
    unit[0] = kind;
    unit[1] = 0;
    return unit;
}

class InstrumentEmulatorTest : public testing::Test
{
protected:
    InstrumentEmulatorTest()
    {
        // Seeds memory before any exchange: one numbered record and the current record of each
        // kind, with differing pattern arguments, plus the oscillator unit in slot 15, the highest
        // oscillator slot the emulator accepts.
        emulator.changeMemory(
            [this](InstrumentMemory& memory)
            {
                memory.program(499) = blockOf(patternBytes(SysExFormat::programRecordSize));
                memory.currentProgram = blockOf(patternBytes(SysExFormat::programRecordSize, 0xFE));
                memory.liveSetBlock = blockOf(patternBytes(SysExFormat::liveSetRecordSize));
                memory.tuneScale(5) = blockOf(patternBytes(SysExFormat::tuneScaleRecordSize, 0x7F));
                memory.currentTuneScale = blockOf(patternBytes(SysExFormat::tuneScaleRecordSize, 0x3F));
                memory.tuneOct(0) = blockOf(patternBytes(SysExFormat::tuneOctRecordSize, 0x7F));
                memory.currentTuneOct = blockOf(patternBytes(SysExFormat::tuneOctRecordSize, 0x3F));
                memory.userSlot(oscillator, 15) = blockOf(oscillatorUnit);
            });
    }

    // The MemoryBlock overload converts to bytes first, so generator output and hand-built bytes
    // reach handleMessage the same way.
    EmulatorExchange exchange(const Bytes& message) { return emulator.handleMessage(message.data(), message.size()); }
    EmulatorExchange exchange(const juce::MemoryBlock& message) { return exchange(bytesOf(message)); }

    /** The only answer to message. */
    Bytes answerTo(const Bytes& message)
    {
        const auto result = exchange(message);
        // Fails unless exactly one answer came, but returns empty bytes instead of reading front()
        // when there is none, so later checks fail rather than crash.
        EXPECT_EQ(result.answers.size(), 1u);
        return result.answers.empty() ? Bytes{} : bytesOf(result.answers.front().message);
    }
    Bytes answerTo(const juce::MemoryBlock& message) { return answerTo(bytesOf(message)); }

    // Decodes an answer into kind, number and payload with the analyzer bound to the same family.
    AnalyzedInformation analyze(const Bytes& message) const { return analyzer.analyze(message.data(), message.size()); }

    // Its first 32 bytes are the header that a slot-data request for oscillator slot 15 must
    // return.
    const Bytes oscillatorUnit = unitOfKind(oscillator);
    InstrumentEmulator emulator{channel};
    const SysExGenerator generator{channel, family};
    const MidiMessageAnalyzer analyzer{family};
    // The two answers expected for an accepted dump and for a refused request or dump.
    const Bytes acknowledgement = instrumentMessage(0x23);
    const Bytes negativeAcknowledgement = instrumentMessage(0x24);
};

TEST_F(InstrumentEmulatorTest, EveryRequestIsAnsweredWithTheDumpTheAnalyzerExpects)
{
    const auto memory = emulator.getMemory();
    auto header = bytesOf(memory.getUserSlotHeader(oscillator, 15));
    // Each case pairs a request with the kind, number and payload the analyzer should read from
    // the answer, and with the full answer length in bytes.
    struct Case
    {
        const char* name;
        juce::MemoryBlock request;
        MessageKind kind;
        int number;
        Bytes payload;
        std::size_t length;
    };
    // The current scale and octave are requested and answered with number 0x7F. An empty slot is
    // answered with a 10-byte message that the analyzer reads as a zero-filled 32-byte header,
    // while an occupied slot gets 48 bytes.
    const Case cases[] = {
        {"current program", blockOf(instrumentMessage(0x10)), MessageKind::CurrentProgramDump, 0,
         bytesOf(memory.currentProgram), 392},
        {"program 499", generator.makeProgramDumpRequest(499), MessageKind::ProgramDump, 499,
         bytesOf(memory.program(499)), 394},
        {"program 0", generator.makeProgramDumpRequest(0), MessageKind::ProgramDump, 0, bytesOf(memory.program(0)),
         394},
        {"live set", generator.makeLiveSetDumpRequest(), MessageKind::LiveSetDump, 0, bytesOf(memory.liveSetBlock),
         155},
        {"scale 5", generator.makeTuneScaleDumpRequest(5), MessageKind::TuneScaleDump, 5, bytesOf(memory.tuneScale(5)),
         393},
        {"current scale", generator.makeTuneScaleDumpRequest(0x7F), MessageKind::TuneScaleDump, 0x7F,
         bytesOf(memory.currentTuneScale), 393},
        {"octave 0", generator.makeTuneOctDumpRequest(0), MessageKind::TuneOctDump, 0, bytesOf(memory.tuneOct(0)), 45},
        {"current octave", generator.makeTuneOctDumpRequest(0x7F), MessageKind::TuneOctDump, 0x7F,
         bytesOf(memory.currentTuneOct), 45},
        {"empty slot", generator.makeUserSlotDataRequest(SysExFormat::Module::reverbEffect, 7),
         MessageKind::UserSlotData, 0, Bytes(32, 0), 10},
        {"occupied slot", generator.makeUserSlotDataRequest(oscillator, 15), MessageKind::UserSlotData, 0, header, 48},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        const auto answer = answerTo(test.request);
        // ASSERT leaves the test on a wrong length before begin() + 6 could run past a short
        // answer.
        ASSERT_EQ(answer.size(), test.length);
        EXPECT_EQ(Bytes(answer.begin(), answer.begin() + 6), (Bytes{0xF0, 0x42, 0x3C, 0x00, 0x01, 0x4B}));
        const auto information = analyze(answer);
        EXPECT_EQ(information.kind, test.kind);
        EXPECT_EQ(information.number, test.number);
        EXPECT_EQ(bytesOf(information.payload), test.payload);
    }
    // The header kept for slot 15 begins with the first 32 bytes of the unit that the fixture
    // stored.
    EXPECT_EQ(Bytes(header.begin(), header.begin() + 32), Bytes(oscillatorUnit.begin(), oscillatorUnit.begin() + 32));
    // Each of the ten cases counts as one exchange.
    EXPECT_EQ(emulator.getExchangeCount(), 10);
}

TEST_F(InstrumentEmulatorTest, EveryDumpIsAcknowledgedAndReturnedByTheNextRequest)
{
    const auto program = blockOf(patternBytes(SysExFormat::programRecordSize, 0xF3));
    const auto liveSet = blockOf(patternBytes(SysExFormat::liveSetRecordSize, 0xE1));
    const auto scale = blockOf(patternBytes(SysExFormat::tuneScaleRecordSize, 0x5F));
    const auto octave = blockOf(patternBytes(SysExFormat::tuneOctRecordSize, 0x6E));
    struct Case
    {
        const char* name;
        juce::MemoryBlock dump;
        juce::MemoryBlock request;
        // Refers to the records declared above, which outlive the cases array; several cases share
        // one record.
        const juce::MemoryBlock& record;
    };
    // Each dump is followed by the request that reads the same place: the current program through
    // instrumentMessage(0x10), and the current scale and octave through number 0x7F.
    const Case cases[] = {
        {"program 7", generator.makeProgramDump(7, program), generator.makeProgramDumpRequest(7), program},
        {"current program", generator.makeCurrentProgramDump(program), blockOf(instrumentMessage(0x10)), program},
        {"live set", generator.makeLiveSetDump(liveSet), generator.makeLiveSetDumpRequest(), liveSet},
        {"scale 3", generator.makeTuneScaleDump(3, scale), generator.makeTuneScaleDumpRequest(3), scale},
        {"current scale", generator.makeCurrentTuneScaleDump(scale), generator.makeTuneScaleDumpRequest(0x7F), scale},
        {"octave 5", generator.makeTuneOctDump(5, octave), generator.makeTuneOctDumpRequest(5), octave},
        {"current octave", generator.makeCurrentTuneOctDump(octave), generator.makeTuneOctDumpRequest(0x7F), octave},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A dump must be acknowledged, and the next request must return the dumped record
        // unchanged as its payload.
        EXPECT_EQ(answerTo(test.dump), acknowledgement);
        EXPECT_EQ(bytesOf(analyze(answerTo(test.request)).payload), bytesOf(test.record));
    }
    // Only program 7 was dumped, so its neighbour, program 6, must still equal that of a freshly
    // built InstrumentMemory.
    EXPECT_EQ(bytesOf(emulator.getMemory().program(6)), bytesOf(solmira::midi::InstrumentMemory().program(6)))
        << "a dump stores its own number only";
}

TEST_F(InstrumentEmulatorTest, RefusesWhatItCannotServe)
{
    const auto program = blockOf(patternBytes(SysExFormat::programRecordSize));
    const auto scale = blockOf(patternBytes(SysExFormat::tuneScaleRecordSize, 0x7F));
    const auto octave = blockOf(patternBytes(SysExFormat::tuneOctRecordSize, 0x7F));
    const auto dataFormatError = instrumentMessage(0x26);
    // Erasing from byte 100 up to, but not including, the last byte keeps the closing F7, so the
    // message stays framed but its record is cut short.
    auto cutDump = bytesOf(generator.makeProgramDump(3, program));
    cutDump.erase(cutDump.begin() + 100, cutDump.end() - 1);
    auto lengthMismatch = bytesOf(generator.makeUserUnitDump(oscillator, 0, blockOf(oscillatorUnit)));
    // Removes the eight bytes before F7, so the unit carried is shorter than its stated length.
    lengthMismatch.erase(lengthMismatch.end() - 9, lengthMismatch.end() - 1);
    struct Case
    {
        const char* name;
        juce::MemoryBlock message;
        Bytes answer;
    };
    // Program 500, scale 6, octave 6 and oscillator slot 16 lie one past the highest numbers
    // accepted in the other tests. Modules 0 and 5 have no slots, and reverb slot 8 and delay slot
    // 8 are refused, so all of these get a negative acknowledgement. A unit of the wrong kind, bad
    // unit lengths and a cut dump each get their own answer.
    const Case cases[] = {
        {"program request 500", generator.makeProgramDumpRequest(500), negativeAcknowledgement},
        {"program dump 500", generator.makeProgramDump(500, program), negativeAcknowledgement},
        {"scale request 6", generator.makeTuneScaleDumpRequest(6), negativeAcknowledgement},
        {"scale dump 6", generator.makeTuneScaleDump(6, scale), negativeAcknowledgement},
        {"octave request 6", generator.makeTuneOctDumpRequest(6), negativeAcknowledgement},
        {"octave dump 6", generator.makeTuneOctDump(6, octave), negativeAcknowledgement},
        {"delay slot 8", generator.makeUserSlotDataRequest(SysExFormat::Module::delayEffect, 8),
         negativeAcknowledgement},
        {"oscillator slot 16", generator.makeUserSlotDataRequest(oscillator, 16), negativeAcknowledgement},
        {"module 0", generator.makeUserSlotClearRequest(0, 0), negativeAcknowledgement},
        {"module 5", generator.makeUserSlotDataRequest(5, 0), negativeAcknowledgement},
        {"move out of the module", generator.makeUserSlotMoveRequest(SysExFormat::Module::reverbEffect, 0, 8),
         negativeAcknowledgement},
        {"unit into a slot outside",
         generator.makeUserUnitDump(SysExFormat::Module::delayEffect, 8,
                                    blockOf(unitOfKind(SysExFormat::Module::delayEffect))),
         negativeAcknowledgement},
        {"oscillator into a modulation slot", generator.makeUserUnitDump(modulationEffect, 0, blockOf(oscillatorUnit)),
         instrumentMessage(0x28)},
        {"unit shorter than its length", blockOf(lengthMismatch), instrumentMessage(0x27)},
        {"unit shorter than a header", generator.makeUserUnitDump(oscillator, 0, blockOf(unitOfKind(oscillator, 31))),
         instrumentMessage(0x27)},
        {"cut program dump", blockOf(cutDump), dataFormatError},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(answerTo(test.message), test.answer);
    }
    // 0x28, the answer to a unit whose kind byte names another module, is what the analyzer
    // reports as a user-content error.
    EXPECT_EQ(analyze(instrumentMessage(0x28)).kind, MessageKind::UserContentError);
    // None of the refused unit dumps left anything in the modulation or oscillator slot 0 it aimed
    // at.
    const auto memory = emulator.getMemory();
    EXPECT_TRUE(memory.userSlot(modulationEffect, 0).isEmpty());
    EXPECT_TRUE(memory.userSlot(oscillator, 0).isEmpty());
}

TEST_F(InstrumentEmulatorTest, IgnoresMessagesForOtherDevicesAndChannels)
{
    // These are the same request as one that is answered elsewhere, but addressed to channel 3 or
    // to the next family code.
    const auto otherChannel = SysExGenerator(3, family).makeProgramDumpRequest(0);
    const auto otherFamily = SysExGenerator(channel, family + 1).makeProgramDumpRequest(0);
    // The list also holds a message with another byte where the instrument prefix has 0x42, a
    // device inquiry for device 3, a message that is too short, an acknowledgement sent to the
    // emulator, and an empty exclusive message.
    const Bytes cases[] = {
        bytesOf(otherChannel),
        bytesOf(otherFamily),
        {0xF0, 0x41, 0x3C, 0x00, 0x01, 0x4B, 0x1C, 0x00, 0x00, 0xF7},
        {0xF0, 0x7E, 0x03, 0x06, 0x01, 0xF7},
        {0xF0, 0x42, 0x50, 0x00, 0xF7},
        instrumentMessage(0x23),
        {0xF0, 0xF7},
    };
    for (const auto& message : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(message));
        const auto result = exchange(message);
        // An ignored message gets exchange number 0 and does not advance getExchangeCount.
        EXPECT_EQ(result.number, 0);
        EXPECT_TRUE(result.answers.empty());
    }
    EXPECT_EQ(emulator.getExchangeCount(), 0);
}

TEST_F(InstrumentEmulatorTest, AnswersTheDeviceSearchAndTheInquiryWithItsIdentity)
{
    // The echo byte 0x25 sent in the search must come back in the 15-byte reply, which is matched
    // by family and by any member code.
    const auto search = answerTo(DeviceSearchMessage::makeRequest(0x25));
    ASSERT_EQ(search.size(), 15u);
    EXPECT_EQ(DeviceSearchMessage::findReplyEcho(search.data(), search.size(), family, SysExFormat::anyMemberCode),
              0x25);

    // Both the all-call device 0x7F and the emulator's own channel are answered. The reply always
    // names channel 12 and carries the four default software version bytes at positions 10 to 13.
    for (const std::uint8_t device : {std::uint8_t{0x7F}, std::uint8_t{channel}})
    {
        SCOPED_TRACE(device);
        const auto reply = answerTo(Bytes{0xF0, 0x7E, device, 0x06, 0x01, 0xF7});
        EXPECT_EQ(analyze(reply).kind, MessageKind::DeviceInquiryReply);
        EXPECT_EQ(reply,
                  (Bytes{0xF0, 0x7E, channel, 0x06, 0x02, 0x42, 0x4B, 0x01, 0x00, 0x00,
                         InstrumentEmulator::defaultSoftwareVersion[0], InstrumentEmulator::defaultSoftwareVersion[1],
                         InstrumentEmulator::defaultSoftwareVersion[2], InstrumentEmulator::defaultSoftwareVersion[3],
                         0xF7}));
    }
}

TEST_F(InstrumentEmulatorTest, UserSlotsAreWrittenMovedAsASwapAndCleared)
{
    // Reads a slot's header as the payload of a slot-data answer.
    const auto slotHeader = [this](int module, int slot)
    { return bytesOf(analyze(answerTo(generator.makeUserSlotDataRequest(module, slot))).payload); };
    // A 200-byte unit: a slot request must return only its first 32 bytes as the header, while
    // memory keeps all 200.
    const auto otherUnit = unitOfKind(oscillator, 200);
    const Bytes otherHeader(otherUnit.begin(), otherUnit.begin() + 32);
    const Bytes firstHeader(oscillatorUnit.begin(), oscillatorUnit.begin() + 32);

    EXPECT_EQ(answerTo(generator.makeUserUnitDump(oscillator, 3, blockOf(otherUnit))), acknowledgement);
    EXPECT_EQ(slotHeader(oscillator, 3), otherHeader);
    EXPECT_EQ(bytesOf(emulator.getMemory().userSlot(oscillator, 3)), otherUnit);

    // A move swaps the two slots: slot 3 gets the fixture's unit from 15, and slot 15 gets the
    // unit just written.
    EXPECT_EQ(answerTo(generator.makeUserSlotMoveRequest(oscillator, 3, 15)), acknowledgement);
    EXPECT_EQ(slotHeader(oscillator, 3), firstHeader);
    EXPECT_EQ(slotHeader(oscillator, 15), otherHeader);

    // Moving into an empty slot leaves the source empty, so slot 15 answers with the 10-byte
    // empty-slot reply.
    EXPECT_EQ(answerTo(generator.makeUserSlotMoveRequest(oscillator, 15, 0)), acknowledgement);
    EXPECT_EQ(answerTo(generator.makeUserSlotDataRequest(oscillator, 15)).size(), 10u) << "moved into an empty slot";
    EXPECT_EQ(slotHeader(oscillator, 0), otherHeader);

    // Clearing leaves the zero header of an empty slot, and the modulation module's slot 0 is
    // untouched by the oscillator operations.
    EXPECT_EQ(answerTo(generator.makeUserSlotClearRequest(oscillator, 0)), acknowledgement);
    EXPECT_EQ(slotHeader(oscillator, 0), Bytes(32, 0));
    EXPECT_EQ(slotHeader(modulationEffect, 0), Bytes(32, 0)) << "modules keep their own slots";
}

TEST_F(InstrumentEmulatorTest, EachFaultActsOnItsExchangeOnly)
{
    const auto programRequest = bytesOf(generator.makeProgramDumpRequest(499));
    const Bytes inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
    using Check = std::function<void(const EmulatorExchange&)>;
    // Expects one answer and returns its analyzed kind, or Unrecognised when there is none, so
    // front() is never read on an empty list.
    const auto kindOfOnlyAnswer = [this](const EmulatorExchange& result)
    {
        EXPECT_EQ(result.answers.size(), 1u);
        return result.answers.empty() ? MessageKind::Unrecognised
                                      : analyze(bytesOf(result.answers.front().message)).kind;
    };
    // Inquiry faults change the identity reply, and the other faults change the answer to the
    // program request.
    struct Case
    {
        EmulatorFault fault;
        const Bytes& request;
        Check faulty;
    };
    // lateAnswer keeps the dump but delays it by the armed 250 ms, and unrelatedMessage sends an
    // unrecognised message before the real dump.
    const Case cases[] = {
        {EmulatorFault::negativeAcknowledgement, programRequest,
         [&](const EmulatorExchange& result) { EXPECT_EQ(kindOfOnlyAnswer(result), MessageKind::DataLoadError); }},
        {EmulatorFault::silence, programRequest,
         [](const EmulatorExchange& result) { EXPECT_TRUE(result.answers.empty()); }},
        {EmulatorFault::lateAnswer, programRequest,
         [&](const EmulatorExchange& result)
         {
             EXPECT_EQ(kindOfOnlyAnswer(result), MessageKind::ProgramDump);
             EXPECT_EQ(result.answers.front().delayMs, 250);
         }},
        {EmulatorFault::brokenDump, programRequest,
         [&](const EmulatorExchange& result) { EXPECT_EQ(kindOfOnlyAnswer(result), MessageKind::Broken); }},
        {EmulatorFault::unrelatedMessage, programRequest,
         [this](const EmulatorExchange& result)
         {
             ASSERT_EQ(result.answers.size(), 2u);
             EXPECT_EQ(analyze(bytesOf(result.answers[0].message)).kind, MessageKind::Unrecognised);
             EXPECT_EQ(analyze(bytesOf(result.answers[1].message)).kind, MessageKind::ProgramDump);
         }},
        {EmulatorFault::foreignMaker, inquiry,
         [](const EmulatorExchange& result) { EXPECT_EQ(result.answers.at(0).message[5], 0x41); }},
        {EmulatorFault::foreignFamily, inquiry,
         [](const EmulatorExchange& result)
         {
             const auto reply = bytesOf(result.answers.at(0).message);
             // << binds tighter than |, so byte 7 is read as the high byte of a 16-bit family
             // code.
             EXPECT_NE(reply[6] | reply[7] << 8, family);
         }},
        {EmulatorFault::oldSoftwareVersion, inquiry,
         [](const EmulatorExchange& result)
         {
             const auto reply = bytesOf(result.answers.at(0).message);
             // These are bytes 10 to 12, where the normal reply carries the first three default
             // version bytes.
             EXPECT_EQ(Bytes(reply.begin() + 10, reply.begin() + 13), (Bytes{1, 0, 12}));
         }},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.fault));
        // Both emulators are fresh in each case: faulty gets the fault on exchange 2, and plain
        // gives the answer that every unfaulted exchange must match byte for byte.
        InstrumentEmulator faulty(channel);
        InstrumentEmulator plain(channel);
        // The third argument is the delay that lateAnswer applies; the other faults are armed with
        // the same value.
        faulty.armFault(test.fault, 2, 250);
        const auto normal = plain.handleMessage(test.request.data(), test.request.size());
        for (int number = 1; number <= 3; ++number)
        {
            SCOPED_TRACE(number);
            const auto result = faulty.handleMessage(test.request.data(), test.request.size());
            // Exchanges are numbered from 1 in the order they are handled.
            EXPECT_EQ(result.number, number);
            if (number == 2)
            {
                test.faulty(result);
                // The faulty exchange's summary mentions the fault and is printed if it does not.
                EXPECT_TRUE(result.summary.contains("fault")) << result.summary;
            }
            else
            {
                ASSERT_EQ(result.answers.size(), 1u);
                EXPECT_EQ(bytesOf(result.answers.front().message), bytesOf(normal.answers.at(0).message));
                EXPECT_EQ(result.answers.front().delayMs, 0);
            }
        }
        // The fault acted once, on exchange 2 only.
        EXPECT_EQ(faulty.getFaultCount(test.fault), 1);
    }
}

TEST_F(InstrumentEmulatorTest, ARefusedOrLostDumpIsNotStored)
{
    const auto program = blockOf(patternBytes(SysExFormat::programRecordSize, 0xF3));
    const auto before = bytesOf(emulator.getMemory().program(9));
    // Faults on exchanges 1 and 2: the first dump is refused and the second is dropped without an
    // answer, and neither may change program 9.
    emulator.armFault(EmulatorFault::negativeAcknowledgement, 1);
    emulator.armFault(EmulatorFault::silence, 2);
    EXPECT_EQ(answerTo(generator.makeProgramDump(9, program)), negativeAcknowledgement);
    EXPECT_TRUE(exchange(generator.makeProgramDump(9, program)).answers.empty());
    EXPECT_EQ(bytesOf(emulator.getMemory().program(9)), before);

    // Exchange 3 is unfaulted, so the same dump is acknowledged and program 9 takes it.
    EXPECT_EQ(answerTo(generator.makeProgramDump(9, program)), acknowledgement);
    EXPECT_EQ(bytesOf(emulator.getMemory().program(9)), bytesOf(program));
}

TEST_F(InstrumentEmulatorTest, AFaultArmedForEveryExchangeActsOnEach)
{
    // everyExchange keeps the fault active until it is disarmed, and each answer carries the 40 ms
    // delay.
    emulator.armFault(EmulatorFault::lateAnswer, EmulatorFaults::everyExchange, 40);
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(exchange(generator.makeLiveSetDumpRequest()).answers.at(0).delayMs, 40);
    emulator.disarmFault(EmulatorFault::lateAnswer);
    EXPECT_EQ(exchange(generator.makeLiveSetDumpRequest()).answers.at(0).delayMs, 0);
    // Three delayed exchanges were counted; the exchange after disarming added none.
    EXPECT_EQ(emulator.getFaultCount(EmulatorFault::lateAnswer), 3);
}
} // namespace
