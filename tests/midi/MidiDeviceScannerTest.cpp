/*
 * Drives MidiDeviceScanner against loopback endpoints and, when jackd is installed, a real JACK
 * graph. The tests check which input and output pair it reports, which search requests each device
 * received, and which pauses and reply waits it asked for. RecordingTiming takes the place of the
 * scanner's timing, so that waits are logged instead of spent and a reply wait lasts at most
 * replyBound. makeScanner installs it and keeps a raw pointer to it in the fixture. scanToTheEnd
 * starts a scan and runs the JUCE message loop until FinishCounter has seen one more finish
 * report, because that report arrives through the message loop.
 */
#include "midi/MidiDeviceScanner.h"
#include "JackSearchResponder.h"
#include "midi/port/JackMidiBackEnd.h"
#include "midi/port/LoopbackMidiBackEnd.h"
#include "midi/port/LoopbackMidiEndpoint.h"
#include "support/Bytes.h"
#include "support/JackMidiThru.h"
#include "support/JackTestServer.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
using solmira::midi::LoopbackMidiEndpoint;
using solmira::midi::MidiDeviceScanner;
using solmira::test::Bytes;

// The family code passed to startScanning and written into replies; searchReply splits it into its
// low 7 bits (0x4B) and its high byte (0x01).
constexpr int family = 0x014B;

/** Records the scanner's pauses and reply waits instead of spending them. A reply wait blocks only
    as long as replyBound: long enough for a scripted reply to arrive, or 0 to time out at once. */
struct RecordingTiming : solmira::midi::MidiDeviceScanTiming
{
    explicit RecordingTiming(std::chrono::milliseconds bound)
        : replyBound(bound)
    {
    }

    // Only records the pause and returns at once, so a scan takes no real time; the predicate is
    // never evaluated.
    void pause(std::condition_variable&, std::unique_lock<std::mutex>&, int milliseconds,
               const std::function<bool()>&) override
    {
        waits.push_back("pause " + std::to_string(milliseconds));
    }

    void waitForReply(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, int milliseconds,
                      const std::function<bool()>& answered) override
    {
        waits.push_back("reply " + std::to_string(milliseconds));
        // Waits on the scanner's own condition and lock, so a scripted reply that makes answered
        // true wakes it at once. With noReply the bound is 0, so wait_for checks the predicate
        // once and returns, which acts as a timeout.
        condition.wait_for(lock, replyBound, answered);
    }

    const std::chrono::milliseconds replyBound;
    std::vector<std::string> waits; // written on the scanner thread, read after the scan has ended
};

/** A search reply from the instrument: F0 42 50 01 xx ii fL fH mL mH xx xx xx xx F7. */
Bytes searchReply(uint8_t echo, int familyCode = family, std::size_t length = 15)
{
    // Byte 5 carries the echo copied from the request, and bytes 6 and 7 carry the family code
    // split as for the family constant.
    Bytes reply{0xF0, 0x42, 0x50, 0x01, 0x00, echo, (uint8_t) (familyCode & 0x7F), (uint8_t) (familyCode >> 8),
                0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    // Resizing to length - 1 and then appending F7 makes the reply exactly length bytes long with
    // F7 last. A length of 14 drops one trailing zero, and 16 adds one; the second test uses both
    // as malformed replies.
    reply.resize(length - 1, 0);
    reply.push_back(0xF7);
    return reply;
}

bool isSearchRequest(const uint8_t* bytes, int count)
{
    // A request is recognized only by its length of 6 and its first four bytes; byte 4 is the echo
    // that RequestLog records and that the scripted replies copy back.
    return count == 6 && bytes[0] == 0xF0 && bytes[1] == 0x42 && bytes[2] == 0x50 && bytes[3] == 0x00;
}

/** Records the echo bytes of the search requests a loopback device receives. */
struct RequestLog
{
    explicit RequestLog(LoopbackMidiEndpoint& device)
    {
        // The receive function runs on whatever thread the endpoint delivers on, so echoes is only
        // touched under lock; get() returns a copy taken under the same lock.
        device.setReceiveFunction(
            [this](const uint8_t* bytes, int count)
            {
                if (isSearchRequest(bytes, count))
                {
                    const std::lock_guard<std::mutex> guard(lock);
                    echoes.push_back(bytes[4]);
                }
            });
    }

    std::vector<int> get() const
    {
        const std::lock_guard<std::mutex> guard(lock);
        return echoes;
    }

    mutable std::mutex lock;
    std::vector<int> echoes;
};

struct FinishCounter : solmira::midi::MidiDeviceScannerListener
{
    void midiDeviceScanFinished() override { ++count; }
    int count = 0;
};

class MidiDeviceScannerTest : public testing::Test
{
protected:
    // The scanner owns the RecordingTiming, so timing is only valid while the returned scanner
    // lives; each call overwrites it with the newest scanner's timing.
    std::unique_ptr<MidiDeviceScanner> makeScanner(
        std::chrono::milliseconds replyBound,
        std::shared_ptr<solmira::midi::MidiBackEnd> backEnd = std::make_shared<solmira::midi::LoopbackMidiBackEnd>())
    {
        auto recording = std::make_unique<RecordingTiming>(replyBound);
        timing = recording.get();
        auto backEnds = std::make_shared<solmira::midi::MidiBackEndList>(
            std::vector<std::shared_ptr<solmira::midi::MidiBackEnd>>{std::move(backEnd)});
        auto scanner = std::make_unique<MidiDeviceScanner>(backEnds, std::move(recording));
        scanner->addListener(&finished);
        return scanner;
    }

    /** Runs the message loop until the scan has been reported (or a generous bound passes). */
    void scanToTheEnd(MidiDeviceScanner& scanner)
    {
        // Comparing against the count from before the start lets a second scan in the same test
        // wait for its own report rather than the first one.
        const auto reportsBefore = finished.count;
        scanner.startScanning(family, -1);
        // 2000 rounds of up to 5 ms bound the wait to roughly 10 s.
        for (int i = 0; i < 2000 && finished.count == reportsBefore; ++i)
            juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
        // Exactly one new report is required, so a doubled finish call also fails here.
        ASSERT_EQ(finished.count, reportsBefore + 1);
    }

    // Long enough for any scripted reply to arrive; a wait this long only runs out when something
    // has failed.
    static constexpr std::chrono::milliseconds replyArrives{10000};
    static constexpr std::chrono::milliseconds noReply{0};

    RecordingTiming* timing = nullptr;
    FinishCounter finished;
};

// The timing calls of a whole scan: two 100 ms pauses, one 1500 ms reply wait, then a 300 ms
// pause. The found and the not-found tests both expect this same sequence.
const std::vector<std::string> wholeScan{"pause 100", "pause 100", "reply 1500", "pause 300"};

// The instrument listens on the second device and answers through the third, so the input it is
// found on and the output its echo names differ; the first device cannot be opened at all.
TEST_F(MidiDeviceScannerTest, FindsTheInstrumentBehindTheOutputItsReplyNames)
{
    LoopbackMidiEndpoint busy("Busy Interface");
    LoopbackMidiEndpoint instrumentIn("solmira MIDI IN");
    LoopbackMidiEndpoint instrumentOut("solmira MIDI OUT");
    // Devices are indexed in creation order: busy is 0, instrumentIn 1 and instrumentOut 2, and
    // busy fails to open.
    busy.setRefusesOpen(true);
    RequestLog outLog(instrumentOut);
    instrumentIn.setReceiveFunction(
        [&](const uint8_t* bytes, int count)
        {
            if (isSearchRequest(bytes, count))
                instrumentOut.send(searchReply(bytes[4]));
        });

    auto scanner = makeScanner(replyArrives);
    scanToTheEnd(*scanner);

    // The reply arrives on the input of device 2, while the request that produced it went out
    // through device 1. The scanner therefore reports input 2 and output 1.
    EXPECT_TRUE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundInIndex(), 2);
    EXPECT_EQ(scanner->getFoundOutIndex(), 1);
    EXPECT_EQ(outLog.get(), std::vector<int>{2}) << "each output's request carries its own device index";
    EXPECT_EQ(timing->waits, wholeScan);
    // Every device must have all its inputs and outputs closed once the scan has ended, including
    // the one that refused to open.
    for (auto* device : {&busy, &instrumentIn, &instrumentOut})
    {
        SCOPED_TRACE(device->getName());
        EXPECT_EQ(device->getNumOpenInputs(), 0);
        EXPECT_EQ(device->getNumOpenOutputs(), 0);
    }
}

// Replies on one input arrive in order: the wrong ones before the right one must be ignored, and
// so must a second right one after it.
TEST_F(MidiDeviceScannerTest, IgnoresWrongRepliesAndKeepsTheFirstRightOne)
{
    LoopbackMidiEndpoint other("Other Interface");
    LoopbackMidiEndpoint instrument("solmira");
    instrument.setReceiveFunction(
        [&](const uint8_t* bytes, int count)
        {
            if (!isSearchRequest(bytes, count))
                return;
            // Four replies precede or follow the right one: one with family 0x014C, one 14 bytes
            // long, one 16 bytes long, and one with the fixed echo 0x23. The right reply copies
            // the request's echo; the instrument is device 1, so it finds input 1 and output 1.
            instrument.send(searchReply(0x20, 0x014C));
            instrument.send(searchReply(0x21, family, 14));
            instrument.send(searchReply(0x22, family, 16));
            instrument.send(searchReply(bytes[4]));
            instrument.send(searchReply(0x23));
        });

    auto scanner = makeScanner(replyArrives);
    scanToTheEnd(*scanner);

    EXPECT_TRUE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundInIndex(), 1);
    EXPECT_EQ(scanner->getFoundOutIndex(), 1);
}

TEST_F(MidiDeviceScannerTest, WithoutAReplyTheScanEndsAfterTheReplyTimeout)
{
    LoopbackMidiEndpoint first("Interface 1");
    LoopbackMidiEndpoint second("Interface 2");
    RequestLog firstLog(first);
    RequestLog secondLog(second);

    // With noReply each reply wait returns at once, yet the scan still runs the whole wait
    // sequence and reports once.
    auto scanner = makeScanner(noReply);
    scanToTheEnd(*scanner);

    EXPECT_FALSE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundInIndex(), -1);
    EXPECT_EQ(scanner->getFoundOutIndex(), -1);
    // Each device receives one request, and its echo byte is that device's own index: 0 and 1.
    EXPECT_EQ(firstLog.get(), std::vector<int>{0});
    EXPECT_EQ(secondLog.get(), std::vector<int>{1});
    EXPECT_EQ(timing->waits, wholeScan);
    EXPECT_EQ(first.getNumOpenInputs() + second.getNumOpenInputs(), 0);
}

TEST_F(MidiDeviceScannerTest, WithoutPortsTheScanEndsAtOnceAndKeepsThePreviousResult)
{
    auto scanner = makeScanner(replyArrives);
    {
        // The endpoint lives only in this block, so the second scan below runs with no devices at
        // all.
        LoopbackMidiEndpoint instrument("solmira");
        instrument.setReceiveFunction(
            [&](const uint8_t* bytes, int count)
            {
                if (isSearchRequest(bytes, count))
                    instrument.send(searchReply(bytes[4]));
            });
        scanToTheEnd(*scanner);
        ASSERT_TRUE(scanner->isFound());
    }

    timing->waits.clear();
    scanToTheEnd(*scanner);

    // With no ports the scan ends after its first 100 ms pause. It still reports, and it keeps the
    // indices 0 and 0 found by the first scan.
    EXPECT_EQ(timing->waits, std::vector<std::string>{"pause 100"});
    EXPECT_TRUE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundInIndex(), 0);
    EXPECT_EQ(scanner->getFoundOutIndex(), 0);
}

TEST_F(MidiDeviceScannerTest, DestroyingTheScannerMidScanClosesItsPortsWithoutReporting)
{
    LoopbackMidiEndpoint device("Interface");
    std::mutex lock;
    std::condition_variable requested;
    bool requestSeen = false;
    device.setReceiveFunction(
        [&](const uint8_t* bytes, int count)
        {
            if (!isSearchRequest(bytes, count))
                return;
            const std::lock_guard<std::mutex> guard(lock);
            requestSeen = true;
            requested.notify_all();
        });

    auto scanner = makeScanner(replyArrives);
    scanner->startScanning(family, -1);
    {
        std::unique_lock<std::mutex> guard(lock);
        // Waiting until the request has reached the device ensures the scanner thread is inside
        // its reply wait when the scanner is destroyed.
        ASSERT_TRUE(requested.wait_for(guard, replyArrives, [&] { return requestSeen; }));
    }
    scanner.reset();
    // Runs any message already posted, so a finish report sent during destruction would show up in
    // the count.
    solmira::test::dispatchPendingMessages();

    EXPECT_EQ(finished.count, 0);
    EXPECT_EQ(device.getNumOpenInputs(), 0);
    EXPECT_EQ(device.getNumOpenOutputs(), 0);
}
// Real MIDI: a cable that sends every request straight back is the first port pair, the
// instrument the second.
TEST_F(MidiDeviceScannerTest, FindsTheInstrumentOverJack)
{
    // Skips instead of failing when no JACK server can be started on this machine.
    if (!solmira::test::JackTestServer::isInstalled())
        GTEST_SKIP() << "jackd is not installed (scripts/install-deps installs jackd2)";
    solmira::test::JackTestServer server;
    ASSERT_TRUE(server.isRunning()) << "jackd -n " << server.getName() << " did not accept clients";
    solmira::test::JackMidiThru cable;
    solmira::test::JackSearchResponder instrument;
    ASSERT_TRUE(cable.isRunning());
    ASSERT_TRUE(instrument.isRunning());

    // A new client's ports reach the other clients' view of the graph a few cycles later.
    auto jack = std::make_shared<solmira::midi::JackMidiBackEnd>();
    // Both clients must be listed: the cable as pair 0 and the instrument as pair 1.
    auto isListed = [&] { return jack->getInputNames().size() == 2 && jack->getOutputNames().size() == 2; };
    // Polls up to 200 times at 50 ms, about 10 s, because the new ports appear in the graph with a
    // delay.
    for (int i = 0; i < 200 && !isListed(); ++i)
        juce::Thread::sleep(50);
    ASSERT_TRUE(isListed()) << jack->getInputNames().joinIntoString(", ");
    // The instrument's output port is where the scanner reads replies, and its input port is where
    // requests go. The input index is therefore looked up by outputName and the output index by
    // inputName.
    const auto inIndex = jack->getInputNames().indexOf(solmira::test::JackSearchResponder::outputName);
    const auto outIndex = jack->getOutputNames().indexOf(solmira::test::JackSearchResponder::inputName);
    ASSERT_EQ(inIndex, 1) << "JACK lists the ports in the order the clients registered them";
    ASSERT_EQ(outIndex, 1);

    auto scanner = makeScanner(replyArrives, jack);
    scanToTheEnd(*scanner);

    // The cable sends each 6-byte request straight back, which is not a valid reply. Only the
    // instrument's reply counts, so the pair found is 1 and 1.
    EXPECT_TRUE(scanner->isFound());
    EXPECT_EQ(scanner->getFoundInIndex(), inIndex);
    EXPECT_EQ(scanner->getFoundOutIndex(), outIndex);
}
} // namespace
