/*
 * Tests EmulatorConnection and the LoopbackInstrumentEmulator. EmulatorConnection gathers system
 * exclusive messages out of a byte stream for an InstrumentEmulator and hands the emulator's
 * answers to a send callback. The first two tests feed bytes straight into receive() and record
 * what the callback gets. They guard the record with a mutex, since answers can come from the
 * connection's own thread, and use waitUntilSent to bound the wait for queued answers. The fixture
 * builds a MidiPort on a loopback-only back-end list and exchanges messages with the emulator's
 * ports through a recording listener.
 */
#include "midi/emulator/EmulatorConnection.h"
#include "../LoopbackPortFixture.h"
#include "SysExExchange.h"
#include "midi/emulator/LoopbackInstrumentEmulator.h"
#include "midi/sysex/DeviceSearchMessage.h"
#include "midi/sysex/MidiMessageAnalyzer.h"
#include "midi/sysex/SysExGenerator.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <utility>

namespace
{
using namespace solmira::midi;
using solmira::test::blockOf;
using solmira::test::Bytes;
using solmira::test::bytesOf;

constexpr int guardMs = 5000;
// A universal device inquiry, the message the tests send most.
const Bytes inquiry{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

TEST(EmulatorConnectionTest, GathersMessagesFromPiecesAndIgnoresWhatIsNotSystemExclusive)
{
    InstrumentEmulator emulator(0);
    std::mutex lock;
    std::vector<Bytes> sent;
    juce::StringArray log;
    EmulatorConnection connection(
        emulator,
        [&](const std::uint8_t* bytes, int count)
        {
            const std::lock_guard<std::mutex> guard(lock);
            sent.emplace_back(bytes, bytes + count);
        },
        [&](const juce::String& line) { log.add(line); });

    // Fed one byte at a time: a note-on, an inquiry with the real-time byte F8 inside it, an
    // inquiry broken by a note-on, and the start of a third inquiry that ends in the next call.
    const Bytes stream{0x90, 0x3C, 0x64, 0xF0, 0x7E, 0x7F, 0xF8, 0x06, 0x01, 0xF7, 0xF0,
                       0x7E, 0x7F, 0x90, 0x3C, 0x64, 0x06, 0x01, 0xF7, 0xF0, 0x7E};
    for (const auto byte : stream)
        connection.receive(&byte, 1);
    const Bytes rest{0x7F, 0x06, 0x01, 0xF7};
    connection.receive(rest.data(), static_cast<int>(rest.size()));
    // Answers may be sent later from the connection's thread, so the checks wait until every
    // queued answer has gone out.
    ASSERT_TRUE(connection.waitUntilSent(guardMs));

    const std::lock_guard<std::mutex> guard(lock);
    // The inquiry with F8 inside it and the one split across two calls are answered; the one
    // broken by the note is not.
    ASSERT_EQ(sent.size(), 2u) << "the inquiry cut by a note is dropped";
    EXPECT_EQ(MidiMessageAnalyzer(SysExFormat::instrumentFamilyCode).analyze(sent[0].data(), sent[0].size()).kind,
              MessageKind::DeviceInquiryReply);
    EXPECT_EQ(sent[0], sent[1]);
    ASSERT_EQ(log.size(), 2);
    // Each log line numbers the exchange and gives the request kind, the answer kind and the
    // answer's length.
    EXPECT_EQ(log[0], "1: device inquiry -> device inquiry reply (15 bytes)");
}

// Where sending only queues (JACK), an answer due at once goes out inside receive(), so it
// leaves in the cycle of its request; one behind a late answer still waits its turn.
TEST(EmulatorConnectionTest, AnswersDueAtOnceLeaveFromTheReceivingThreadInOrder)
{
    InstrumentEmulator emulator(0);
    // Arms the late-answer fault, which the test expects to delay the second answer.
    emulator.armFault(EmulatorFault::lateAnswer, 2, 50);
    std::mutex lock;
    std::vector<std::pair<std::thread::id, Bytes>> sent;
    EmulatorConnection connection(
        emulator,
        [&](const std::uint8_t* bytes, int count)
        {
            const std::lock_guard<std::mutex> guard(lock);
            sent.emplace_back(std::this_thread::get_id(), Bytes(bytes, bytes + count));
        },
        {}, EmulatorConnection::AnswerThread::receiving);

    const auto receiveInquiry = [&] { connection.receive(inquiry.data(), static_cast<int>(inquiry.size())); };
    receiveInquiry();
    {
        const std::lock_guard<std::mutex> guard(lock);
        ASSERT_EQ(sent.size(), 1u) << "the first answer is sent before receive() returns";
        EXPECT_EQ(sent[0].first, std::this_thread::get_id());
    }
    receiveInquiry();
    // The third inquiry's answer is due at once but queues behind the late second one, so the
    // order of answers keeps the order of requests.
    receiveInquiry();
    ASSERT_TRUE(connection.waitUntilSent(guardMs));

    const std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[1].first, std::this_thread::get_id()) << "the late answer comes from the connection's thread";
    EXPECT_NE(sent[2].first, std::this_thread::get_id()) << "the answer behind it waits for it";
}

class LoopbackInstrumentEmulatorTest : public testing::Test
{
protected:
    // Only the loopback back end is listed, so the port sees just the emulator's loopback ports.
    LoopbackInstrumentEmulatorTest()
        : port(
              std::make_shared<solmira::midi::MidiBackEndList>(std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{
                  std::make_shared<solmira::midi::LoopbackMidiBackEnd>()}))
    {
        port.start("MidiDevice");
        port.addListener(&recorder);
    }

    // The listener is removed before the members are destroyed.
    ~LoopbackInstrumentEmulatorTest() override { port.removeListener(&recorder); }

    Bytes exchange(const juce::MemoryBlock& message) { return solmira::test::exchangeSysEx(port, recorder, message); }

    // Declared first, so the emulator's ports exist before the port layer is built and are
    // destroyed after it.
    LoopbackInstrumentEmulator instrument{"solmira emulator", 4};
    solmira::midi::MidiPort port;
    solmira::test::RecordingMidiListener recorder;
};

TEST_F(LoopbackInstrumentEmulatorTest, AnswersThePortLayerAsTheInstrumentWould)
{
    ASSERT_TRUE(port.openInputByName("solmira emulator"));
    ASSERT_TRUE(port.openOutputByName("solmira emulator"));
    const MidiMessageAnalyzer analyzer(SysExFormat::instrumentFamilyCode);
    const SysExGenerator generator(4, SysExFormat::instrumentFamilyCode);
    const auto kindOf = [&](const Bytes& message) { return analyzer.analyze(message.data(), message.size()).kind; };

    // The search request carries 9, and the reply must echo it back.
    const auto search = exchange(DeviceSearchMessage::makeRequest(9));
    EXPECT_EQ(DeviceSearchMessage::findReplyEcho(search.data(), search.size(), SysExFormat::instrumentFamilyCode,
                                                 SysExFormat::anyMemberCode),
              9);
    const auto reply = exchange(blockOf(inquiry));
    ASSERT_EQ(kindOf(reply), MessageKind::DeviceInquiryReply);
    // The emulator was built with channel 4, and its inquiry reply reports it at byte 2.
    EXPECT_EQ(reply[2], 4) << "the channel the librarian takes";

    const auto program = solmira::test::patternBytes(SysExFormat::programRecordSize);
    // The dump is acknowledged and then returned unchanged on request, so the emulator keeps what
    // it is sent.
    EXPECT_EQ(kindOf(exchange(generator.makeProgramDump(321, blockOf(program)))), MessageKind::DataLoadCompleted);
    const auto dump = exchange(generator.makeProgramDumpRequest(321));
    const auto information = analyzer.analyze(dump.data(), dump.size());
    EXPECT_EQ(information.kind, MessageKind::ProgramDump);
    EXPECT_EQ(information.number, 321);
    EXPECT_EQ(bytesOf(information.payload), program);
    // All four exchanges are counted, the search included.
    EXPECT_EQ(instrument.getEmulator().getExchangeCount(), 4);
}
} // namespace
