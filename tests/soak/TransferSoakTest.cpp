/*
 * Runs 2600 library, tuning, user data and current-data transfers against an emulated instrument
 * on a loopback device, with one planned fault, refused unit or cancel (or nothing) per transfer.
 * For each one it checks the result code, the messages sent, the time taken, the threads left
 * behind, and what the caller's data and the instrument's memory hold afterwards. The fixture owns
 * the seeded random source, the planner that shares it, the soak instrument and the headless
 * runner given to the communication manager singleton. runTransfer() chains refillInstrument(),
 * prepare(), the planner, execute() and checkOutcome(), which calls checkSuccess() for runs ending
 * in noError. Heap use after the warm-up round is compared with heap use at the end.
 */
#include "ExchangeRole.h"
#include "Injection.h"
#include "InjectionPlanner.h"
#include "SoakInstrument.h"
#include "SoakRandom.h"
#include "SoakTransfer.h"
#include "TransferKind.h"
#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/sysex/SysExFormat.h"
#include "midi/transfer/MidiCommunicationManager.h"
#include "support/Bytes.h"
#include "support/InstrumentPorts.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <thread>
#include <type_traits>

namespace juce
{
/** Shows a block in a failure message as its size and first bytes. */
void PrintTo(const MemoryBlock& block, std::ostream* out)
{
    // Only the first 24 bytes are shown in hex, or fewer for a shorter block.
    constexpr int shownBytes = 24;
    *out << block.getSize() << " bytes: "
         << String::toHexString(block.getData(), std::min((int) block.getSize(), shownBytes)).toStdString();
}
} // namespace juce

namespace
{
using namespace solmira::test;
using solmira::data::LibraryData;
using solmira::data::UserData;
using solmira::data::UserSlotData;
using solmira::midi::EmulatorFault;
using solmira::midi::InstrumentMemory;
namespace Format = solmira::midi::SysExFormat;
using Result = solmira::midi::MidiCommunicationResult;
using Clock = std::chrono::steady_clock;

/** The soak's size: rounds of transfers, every kind equally often in each, in a random order. The
    first round warms up (first-use allocations, buffers reaching their working size); the heap
    after it is compared with the heap after the last. */
constexpr int rounds = 5;
// 5 rounds of 40 per kind over 13 kinds give 520 transfers a round and 2600 in all.
constexpr int transfersPerKindAndRound = 40;
/** Transfers per kind that end in a time-out, 3 to 30 s each, so few. */
constexpr int slowTransfersPerKind = 3;
/** Of the transfers, the share before which the instrument's memory is filled anew. */
constexpr int newMemoryPercent = 25;
// Up to 8 programs are selected for a program transfer.
constexpr int maxSelectedPrograms = 8;

/** A transfer may take the time-outs of the exchanges it made, plus this for starting and ending
    its thread and the message loop's turns. */
constexpr auto boundMargin = std::chrono::milliseconds(2000);
/** Longer than any answer is held back (the longest time-out plus the late margin). */
constexpr int answerDrainTimeoutMs = 40000;
/** A detached thread ends a moment after it said it has; this bounds the wait for that. */
constexpr int threadEndChecks = 200;
// 200 checks of 10 ms give each transfer's threads two seconds to disappear.
constexpr auto threadEndCheckInterval = std::chrono::milliseconds(10);

/** The heap may differ this much between the end of the warm-up round and the end of the last.
    The instrument's user slots hold between none and 48 units of up to 1 KiB, which alone moves
    the heap by up to 48 KiB, and allocator bookkeeping adds some; a leak of 64 bytes per transfer
    over the 2080 transfers after the warm-up would already exceed it. */
constexpr std::size_t heapTolerance = 128 * 1024;

// Used when SOLMIRA_SOAK_SEED is not set.
constexpr std::uint32_t defaultSeed = 40718;

// A failing run can be repeated by setting SOLMIRA_SOAK_SEED to the seed its trace prints.
std::uint32_t soakSeed()
{
    if (const char* text = std::getenv("SOLMIRA_SOAK_SEED"))
        return (std::uint32_t) std::strtoul(text, nullptr, 10);
    return defaultSeed;
}

std::size_t heapInUse()
{
    // glibc's figures: bytes allocated from the arenas plus bytes in separately mapped large
    // blocks.
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

int threadCount()
{
    int count = 0;
    // On Linux, each entry under /proc/self/task is one thread of this process.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

juce::MemoryBlock serialized(const solmira::data::SerializableData& data)
{
    solmira::data::SerializedData out;
    data.serialize(out);
    // Serialized bytes let whole records be compared with EXPECT_EQ and printed by PrintTo on
    // failure.
    return {out.getData(), out.getSize()};
}

bool sameUserData(const UserData& a, const UserData& b)
{
    bool same = true;
    // For checks that must find no change at all in a user data list.
    forEachUserSlot(
        [&](int module, int slot)
        {
            const auto& x = slotOf(a, module, slot);
            const auto& y = slotOf(b, module, slot);
            // Stops comparing after the first difference but still visits every slot.
            same = same && x.getSlotState() == y.getSlotState() && x.getDeviceSlot() == y.getDeviceSlot() &&
                   x.getHeader() == y.getHeader() && x.getUnitBinary() == y.getUnitBinary();
        });
    return same;
}

// The fixture holds what lasts across all transfers of the soak: the random sequence, the
// instrument and its memory, and the tally of codes.
class TransferSoakTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Points both instrument ports at the loopback device name the soak instrument is created
        // on.
        solmira::test::useInstrumentPorts(deviceName, deviceName);
        auto ownRunner = std::make_unique<solmira::midi::HeadlessMidiCommunicationRunner>();
        // The raw pointer stays usable while the manager owns the runner, which is until TearDown
        // deletes the manager; execute() reads the last result code through it.
        runner = ownRunner.get();
        solmira::midi::MidiCommunicationManager::getInstance()->setRunner(std::move(ownRunner));
    }

    void TearDown() override
    {
        // Deleting the singletons lets each test start from new ones.
        delete solmira::midi::MidiCommunicationManager::getInstanceWithoutCreating();
        delete solmira::midi::MidiDeviceManager::getInstanceWithoutCreating();
    }

    void runTransfer(TransferKind kind, bool slow);

    static constexpr const char* deviceName = "solmira soak";
    // Declared before random and instrument, which use it, because members are initialised in
    // declaration order.
    const std::uint32_t seed = soakSeed();
    SoakRandom random{seed};
    InjectionPlanner planner{random};
    // The global channel comes from the seed, 0 to 15; for example, seed 40718 gives 14.
    SoakInstrument instrument{deviceName, (int) (seed % 16)};
    solmira::midi::HeadlessMidiCommunicationRunner* runner = nullptr;
    /** How often each kind of transfer ended with each code, for the summary. */
    std::map<TransferKind, std::map<Result, int>> codesSeen;
    // Makes the current-data processes that execute() runs itself.
    solmira::midi::MidiCommunicationProcessFactory factory;

private:
    void refillInstrument();
    void prepare(SoakTransfer& transfer);
    void arrangeUserData(SoakTransfer& transfer, const InstrumentMemory& memory);
    Result execute(SoakTransfer& transfer);
    void checkOutcome(const SoakTransfer& before, const SoakTransfer& after,
                      const std::vector<SoakInstrument::Message>& sent, Result code, int faultOccurrences,
                      const InstrumentMemory& memoryBefore, const InstrumentMemory& memoryAfter);
    void checkSuccess(const SoakTransfer& before, const SoakTransfer& after,
                      const std::vector<SoakInstrument::Message>& sent, bool oldSoftware,
                      const InstrumentMemory& memoryBefore, const InstrumentMemory& memoryAfter);
    void expectThreadsEnded(int threadsBefore);
};

void TransferSoakTest::refillInstrument()
{
    // Everything is drawn before the emulator's memory is changed; the lambda only copies it in.
    const auto library = random.library();
    const auto program = random.program();
    const auto scale = random.scale();
    const auto octave = random.octave();
    std::map<std::pair<int, int>, juce::MemoryBlock> units;
    forEachUserSlot(
        [&](int module, int slot)
        {
            // Each user slot gets a unit with even odds; otherwise it stays empty.
            if (random.chance(50))
                units[{module, slot}] = random.unit(module);
        });
    instrument.getEmulator().changeMemory(
        [&](InstrumentMemory& memory)
        {
            memory.loadFrom(library);
            memory.currentProgram = blockOf(program.getRecord());
            memory.currentTuneScale = blockOf(scale.getRecord());
            memory.currentTuneOct = blockOf(octave.getRecord());
            forEachUserSlot(
                [&](int module, int slot)
                {
                    const auto unit = units.find({module, slot});
                    // Slots with no drawn unit are emptied, so nothing survives from the previous
                    // fill.
                    memory.userSlot(module, slot) = unit != units.end() ? unit->second : juce::MemoryBlock();
                });
        });
}

/** The user's arrangement of the instrument's units: each list slot shows a unit of some instrument
    slot (a permutation, so moves are needed), a unit loaded from a package, or nothing. */
void TransferSoakTest::arrangeUserData(SoakTransfer& transfer, const InstrumentMemory& memory)
{
    for (const auto module : moduleOrder)
    {
        const auto slotCount = InstrumentMemory::getSlotCount(module);
        std::vector<int> shownFrom((std::size_t) slotCount);
        std::iota(shownFrom.begin(), shownFrom.end(), 0);
        // shownFrom[k] is the instrument slot whose unit list slot k shows; because the order is
        // shuffled, units have to be moved.
        random.shuffle(shownFrom);
        for (int k = 0; k < slotCount; ++k)
        {
            const auto from = shownFrom[(std::size_t) k];
            const auto& unit = memory.userSlot(module, from);
            auto& slot = slotOf(transfer.userData, module, k);
            auto& expected = transfer.expectedSlots[{module, k}];
            // Seven in ten occupied instrument slots are shown at their permuted place, and that
            // unit's bytes are expected in instrument slot k after writing.
            if (!unit.isEmpty() && random.chance(70))
            {
                const auto header = memory.getUserSlotHeader(module, from);
                // Only the source slot number and header are given; the expected contents are the
                // instrument's own unit bytes.
                slot = UserSlotData(from, header.getData(), header.getSize());
                expected = unit;
            }
            else if (random.chance(30))
            {
                expected = random.unit(module);
                slot = UserSlotData(expected);
            }
            else
            {
                slot = UserSlotData();
                // An empty list slot must leave the instrument slot empty after writing.
                expected.reset();
            }
        }
    }
}

void TransferSoakTest::prepare(SoakTransfer& transfer)
{
    // A copy taken before anything is drawn, so arrangeUserData works on the memory the transfer
    // will meet.
    const auto memory = instrument.getEmulator().getMemory();
    switch (transfer.kind)
    {
    case TransferKind::receiveLibrary:
    case TransferKind::writeLibrary:
        // Receptions get random data too, which a failed reception must leave unchanged.
        transfer.library = random.library();
        break;
    case TransferKind::receivePrograms:
    case TransferKind::writePrograms:
        transfer.library = random.library();
        transfer.selection = random.selection(maxSelectedPrograms);
        break;
    case TransferKind::receiveScale:
    case TransferKind::writeScale:
    case TransferKind::currentScale:
        // number picks the scale slot for receiving and writing; currentScale uses only the scale
        // data.
        transfer.number = random.between(0, LibraryData::tuneScaleCount - 1);
        transfer.scale = random.scale();
        break;
    case TransferKind::receiveOctave:
    case TransferKind::writeOctave:
    case TransferKind::currentOctave:
        transfer.number = random.between(0, LibraryData::tuneOctCount - 1);
        transfer.octave = random.octave();
        break;
    case TransferKind::receiveUserData:
        forEachUserSlot(
            [&](int module, int slot)
            {
                // Pre-filled slots that a successful reception must overwrite and a failed one
                // must keep.
                if (random.chance(30))
                    slotOf(transfer.userData, module, slot) = UserSlotData(random.unit(module));
            });
        break;
    case TransferKind::writeUserData:
        arrangeUserData(transfer, memory);
        break;
    case TransferKind::currentProgram:
        transfer.program = random.program();
        break;
    }
}

/** Runs the transfer as the librarian does and returns the code its process ended with. */
Result TransferSoakTest::execute(SoakTransfer& transfer)
{
    auto* manager = solmira::midi::MidiCommunicationManager::getInstance();
    const auto runAlone = [this](std::unique_ptr<solmira::midi::MidiCommunicationProcess> process)
    { return runner->run(process->getTitle(), *process); };
    auto returned = Result::count;
    switch (transfer.kind)
    {
    case TransferKind::receiveLibrary:
        returned = manager->receiveLibrary(transfer.library);
        break;
    case TransferKind::writeLibrary:
        returned = manager->writeLibrary(transfer.library);
        break;
    case TransferKind::receivePrograms:
        returned = manager->receiveSelectedPrograms(transfer.selection, transfer.library);
        break;
    case TransferKind::writePrograms:
        returned = manager->writeSelectedPrograms(transfer.selection, transfer.library);
        break;
    case TransferKind::receiveScale:
        returned = manager->receiveTuneScale(transfer.number, transfer.scale);
        break;
    case TransferKind::writeScale:
        returned = manager->writeTuneScale(transfer.number, transfer.scale);
        break;
    case TransferKind::receiveOctave:
        returned = manager->receiveTuneOct(transfer.number, transfer.octave);
        break;
    case TransferKind::writeOctave:
        returned = manager->writeTuneOct(transfer.number, transfer.octave);
        break;
    case TransferKind::receiveUserData:
        returned = manager->receiveUserData(transfer.userData);
        break;
    case TransferKind::writeUserData:
        returned = manager->writeUserData(transfer.userData);
        break;
    // The live transmitters run these processes without reporting their code; the soak runs the
    // same processes, made by the same factory, where their code can be seen.
    case TransferKind::currentProgram:
        returned = runAlone(factory.createTransmitCurrentProgramProcess(transfer.program));
        break;
    case TransferKind::currentScale:
        returned = runAlone(factory.createTransmitCurrentTuneScaleProcess(transfer.scale));
        break;
    case TransferKind::currentOctave:
        returned = runAlone(factory.createTransmitCurrentTuneOctProcess(transfer.octave));
        break;
    }
    // The runner keeps the detailed code, while the manager reports only noError or canceled.
    const auto code = runner->getLastResultCode();
    // Any failure, time-outs included, reaches the caller of the manager as canceled.
    EXPECT_EQ(returned, code == Result::noError ? Result::noError : Result::canceled)
        << "the manager's answer follows the process's code";
    // The transfer must be fully over when the call returns.
    EXPECT_FALSE(manager->isCommunicating());
    return code;
}

void TransferSoakTest::expectThreadsEnded(int threadsBefore)
{
    // Waits up to 200 times 10 ms for the transfer's thread to leave the task list.
    for (int check = 0; check < threadEndChecks && threadCount() > threadsBefore; ++check)
        std::this_thread::sleep_for(threadEndCheckInterval);
    EXPECT_LE(threadCount(), threadsBefore) << "a thread of the transfer is still running";
}

// Runs one transfer from start to check; an ASSERT failing inside it returns early, and the soak
// loop then stops on HasFailure().
void TransferSoakTest::runTransfer(TransferKind kind, bool slow)
{
    // A quarter of the transfers meet freshly filled memory; the rest meet whatever earlier
    // transfers left.
    if (random.chance(newMemoryPercent))
        refillInstrument();

    SoakTransfer transfer;
    transfer.kind = kind;
    prepare(transfer);
    // Taken before plan(), which needs it to tell which cut answers are recognised.
    const auto memoryBefore = instrument.getEmulator().getMemory();
    planner.plan(transfer, slow, memoryBefore);
    const auto& injection = transfer.injection;
    SCOPED_TRACE((juce::String(nameOf(kind)) + ", " + injection.describe()).toStdString());

    auto& emulator = instrument.getEmulator();
    // The emulator numbers exchanges across all transfers. This shifts the injection's
    // per-transfer number, counted from 1, onto that count: after 41 earlier exchanges, injection
    // exchange 3 arms exchange 44.
    const auto firstExchange = emulator.getExchangeCount() + 1;
    // The emulator counts each fault over the whole soak; the difference afterwards tells how
    // often it acted in this transfer.
    const auto occurrencesBefore = emulator.getFaultCount(injection.fault);
    if (injection.type == Injection::Type::fault)
        emulator.armFault(injection.fault, firstExchange + injection.exchange - 1, injection.delayMs);
    // The instrument triggers the cancel when the chosen message arrives; 0 means no cancel.
    instrument.beginTransfer(injection.type == Injection::Type::cancel ? injection.exchange : 0);

    // A copy of the transfer as handed in, to compare with what execute() leaves.
    const auto before = std::make_unique<SoakTransfer>(transfer);
    // Counted before the transfer starts its thread.
    const auto threadsBefore = threadCount();
    const auto start = Clock::now();
    const auto code = execute(transfer);
    const auto elapsed = Clock::now() - start;
    ++codesSeen[kind][code];
    // Disarmed even if the fault was never reached, so it cannot act in the next transfer.
    emulator.disarmFault(injection.fault);

    // Late answers may still be pending, so this waits for them before the messages and memory are
    // read.
    ASSERT_TRUE(instrument.waitUntilAnswered(answerDrainTimeoutMs));
    expectThreadsEnded(threadsBefore);
    const auto sent = instrument.getReceived();
    const auto memoryAfter = emulator.getMemory();
    // The emulator's exchange count must rise by exactly the number of messages received.
    EXPECT_EQ(emulator.getExchangeCount() - firstExchange + 1, (int) sent.size())
        << "the instrument answered every message of the transfer";

    auto allowed = std::chrono::duration_cast<Clock::duration>(boundMargin);
    // For example, an inquiry and one write with no fault may take 2000 + 3000 + 3000 = 8000 ms.
    for (const auto& message : sent)
        allowed += std::chrono::milliseconds(timeoutOf(roleOf(message)));
    const auto toMs = [](Clock::duration duration)
    { return (long long) std::chrono::duration_cast<std::chrono::milliseconds>(duration).count(); };
    EXPECT_LE(toMs(elapsed), toMs(allowed)) << "the transfer took longer than its exchanges' time-outs allow";
    // A time-out can only come once the wait for the last message's answer has run its full
    // length.
    if (code == Result::timeout && !sent.empty())
    {
        EXPECT_GE(toMs(elapsed), (long long) timeoutOf(roleOf(sent.back()))) << "a time-out came before its time";
    }

    checkOutcome(*before, transfer, sent, code, emulator.getFaultCount(injection.fault) - occurrencesBefore,
                 memoryBefore, memoryAfter);
}

// Predicts the code from the injection, checks how many messages the transfer made, then requires
// the actual code to match. A failed reception must leave the caller's data unchanged, and success
// goes on to checkSuccess().
void TransferSoakTest::checkOutcome(const SoakTransfer& before, const SoakTransfer& after,
                                    const std::vector<SoakInstrument::Message>& sent, Result code, int faultOccurrences,
                                    const InstrumentMemory& memoryBefore, const InstrumentMemory& memoryAfter)
{
    const auto kind = before.kind;
    const auto& injection = before.injection;
    // The number of exchanges a clean run makes; the message counts below are checked against it.
    const auto count = InjectionPlanner::guaranteedExchanges(before);
    const auto made = (int) sent.size();
    auto expected = Result::noError;
    auto oldSoftware = false;
    // Moves come on top of a user data transmission's guaranteed exchanges; every other count is exact.
    const auto expectRanToTheEnd = [&]
    {
        if (kind == TransferKind::writeUserData)
            EXPECT_GE(made, count);
        else
            EXPECT_EQ(made, count);
    };
    switch (injection.type)
    {
    case Injection::Type::none:
        expectRanToTheEnd();
        break;
    case Injection::Type::fault:
    {
        // If the transfer ended before the armed exchange, the fault never acted and the rest
        // cannot be checked.
        ASSERT_EQ(faultOccurrences, 1) << "the fault acted once";
        ASSERT_GE(made, injection.exchange);
        // The role comes from the message actually sent at that exchange, not from the prediction.
        const auto& faulty = sent[(std::size_t) injection.exchange - 1];
        expected = codeOfFault(injection.fault, roleOf(faulty), injection.delayMs,
                               InjectionPlanner::cutAnswerIsRecognised(kind, injection.exchange, memoryBefore));
        // An old version matters only to user data transfers, which stop after the inquiry.
        oldSoftware = injection.fault == EmulatorFault::oldSoftwareVersion && isUserDataTransfer(kind);
        if (oldSoftware)
            EXPECT_EQ(made, 1) << "an instrument without user units is asked nothing more";
        else if (expected != Result::noError)
            EXPECT_EQ(made, injection.exchange) << "nothing follows the failing exchange";
        else
            expectRanToTheEnd();
        break;
    }
    case Injection::Type::contentError:
        // A refused unit always fails the transfer with this code.
        expected = Result::userContentError;
        ASSERT_FALSE(sent.empty());
        ASSERT_GT(sent.back().size(), Format::Header::functionOffset);
        EXPECT_EQ(sent.back()[Format::Header::functionOffset], Format::Function::userUnitDump)
            << "the refused unit's dump is the last exchange";
        // The two bytes after the header of the last message must name the module and slot at the
        // planned index.
        EXPECT_EQ(std::make_pair((int) sent.back()[Format::Header::size], (int) sent.back()[Format::Header::size + 1]),
                  userSlotAt(injection.exchange));
        break;
    case Injection::Type::cancel:
        expected = codeOfCancel(kind, injection.exchange);
        // A kind that ignores cancels runs its full course.
        if (!isCancelable(kind))
            expectRanToTheEnd();
        else if (kind == TransferKind::receiveUserData)
            EXPECT_EQ(made, std::max(injection.exchange, 2)) << "the slot in flight is the last";
        else if (kind == TransferKind::writeUserData)
            EXPECT_GE(made, injection.exchange);
        else
            EXPECT_EQ(made, injection.exchange) << "the exchange in flight ends, nothing follows";
        break;
    }
    // Every later check assumes the predicted outcome, so a mismatch stops here.
    ASSERT_EQ(code, expected);

    if (code != Result::noError)
    {
        // Every part of the caller's data is compared, since a reception may fill any of it.
        if (isReception(kind))
        {
            EXPECT_EQ(serialized(after.library), serialized(before.library))
                << "a failed reception changed the library";
            EXPECT_EQ(serialized(after.scale), serialized(before.scale)) << "a failed reception changed the scale";
            EXPECT_EQ(serialized(after.octave), serialized(before.octave)) << "a failed reception changed the octave";
            EXPECT_TRUE(sameUserData(after.userData, before.userData)) << "a failed reception changed the user data";
        }
        return;
    }
    checkSuccess(before, after, sent, oldSoftware, memoryBefore, memoryAfter);
}

void TransferSoakTest::checkSuccess(const SoakTransfer& before, const SoakTransfer& after,
                                    const std::vector<SoakInstrument::Message>& sent, bool oldSoftware,
                                    const InstrumentMemory& memoryBefore, const InstrumentMemory& memoryAfter)
{
    // Counts messages of a given function that carry the manufacturer id at byte 1.
    const auto countOf = [&](std::uint8_t function)
    {
        return (int) std::count_if(sent.begin(), sent.end(),
                                   [&](const SoakInstrument::Message& message)
                                   {
                                       return message.size() > Format::Header::functionOffset &&
                                              message[1] == Format::manufacturerId &&
                                              message[Format::Header::functionOffset] == function;
                                   });
    };
    LibraryData onInstrument;
    // The instrument's contents before the transfer, as a library, for receptions to be compared
    // with.
    memoryBefore.storeTo(onInstrument);
    LibraryData stored;
    // The instrument's contents after the transfer, for transmissions to be compared with.
    memoryAfter.storeTo(stored);
    const auto& library = after.library;

    switch (before.kind)
    {
    case TransferKind::receiveLibrary:
    {
        // A cancel in the tuning phase ends it early with success: the tunings not asked for stay.
        const auto scales = countOf(Format::Function::tuneScaleDumpRequest);
        // The tuning requests sent tell how far a cancelled reception got. For example, 3 scale
        // requests mean scales 0 to 2 come from the instrument and the rest stay as the caller had
        // them.
        const auto octaves = countOf(Format::Function::tuneOctDumpRequest);
        for (int i = 0; i < LibraryData::programCount; ++i)
            ASSERT_EQ(library.program(i).getRecord(), onInstrument.program(i).getRecord()) << "program " << i;
        for (int g = 0; g < solmira::data::LiveSetData::liveSetCount; ++g)
            for (int e = 0; e < solmira::data::LiveSetData::entriesPerLiveSet; ++e)
                EXPECT_EQ(library.liveSets().entry(g, e), onInstrument.liveSets().entry(g, e));
        for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
            EXPECT_EQ(library.tuneScale(k).getRecord(),
                      (k < scales ? onInstrument : before.library).tuneScale(k).getRecord())
                << "scale " << k;
        for (int k = 0; k < LibraryData::tuneOctCount; ++k)
            EXPECT_EQ(library.tuneOct(k).getRecord(),
                      (k < octaves ? onInstrument : before.library).tuneOct(k).getRecord())
                << "octave " << k;
        break;
    }
    case TransferKind::writeLibrary:
    {
        for (int i = 0; i < LibraryData::programCount; ++i)
            ASSERT_EQ(stored.program(i).getRecord(), library.program(i).getRecord()) << "program " << i;
        for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
        {
            EXPECT_EQ(stored.tuneScale(k).getRecord(), library.tuneScale(k).getRecord()) << "scale " << k;
            EXPECT_EQ(stored.tuneOct(k).getRecord(), library.tuneOct(k).getRecord()) << "octave " << k;
        }
        for (int g = 0; g < solmira::data::LiveSetData::liveSetCount; ++g)
            for (int e = 0; e < solmira::data::LiveSetData::entriesPerLiveSet; ++e)
                EXPECT_EQ(stored.liveSets().entry(g, e), library.liveSets().entry(g, e));
        // Only the entries change; the block's other bytes come back as they were.
        constexpr int liveSetStride = 32, firstEntry = 4, entryBytes = 16;
        // Within each 32-byte stride, offsets 4 to 19 hold the entries. Every other byte, such as
        // offsets 0 to 3 and 20 to 31, must be unchanged.
        for (int offset = 0; offset < (int) Format::liveSetRecordSize; ++offset)
            if (offset % liveSetStride < firstEntry || offset % liveSetStride >= firstEntry + entryBytes)
            {
                EXPECT_EQ(memoryAfter.liveSetBlock[offset], memoryBefore.liveSetBlock[offset]) << "byte " << offset;
            }
        break;
    }
    case TransferKind::receivePrograms:
    case TransferKind::writePrograms:
    {
        const auto receiving = before.kind == TransferKind::receivePrograms;
        // Received programs land in the caller's library, and written ones land in the instrument.
        const auto& result = receiving ? library : stored;
        std::vector<bool> selected(LibraryData::programCount, false);
        for (const auto number : before.selection)
            selected[(std::size_t) number] = true;
        for (int i = 0; i < LibraryData::programCount; ++i)
        {
            // For a reception, selected programs come from the instrument and the rest keep the
            // caller's data. For a transmission, selected programs carry the caller's data and the
            // rest keep the instrument's old contents.
            const auto& source = selected[(std::size_t) i] == receiving ? onInstrument : before.library;
            ASSERT_EQ(result.program(i).getRecord(), source.program(i).getRecord())
                << "program " << i << (selected[(std::size_t) i] ? " (selected)" : "");
        }
        break;
    }
    case TransferKind::receiveScale:
        EXPECT_EQ(after.scale.getRecord(), onInstrument.tuneScale(before.number).getRecord());
        break;
    case TransferKind::writeScale:
        EXPECT_EQ(stored.tuneScale(before.number).getRecord(), before.scale.getRecord());
        break;
    case TransferKind::receiveOctave:
        EXPECT_EQ(after.octave.getRecord(), onInstrument.tuneOct(before.number).getRecord());
        break;
    case TransferKind::writeOctave:
        EXPECT_EQ(stored.tuneOct(before.number).getRecord(), before.octave.getRecord());
        break;
    case TransferKind::receiveUserData:
        // An old version skips every user data exchange, so the list stays as handed in.
        if (oldSoftware)
        {
            EXPECT_TRUE(sameUserData(after.userData, before.userData)) << "nothing was received";
            break;
        }
        forEachUserSlot(
            [&](int module, int slot)
            {
                SCOPED_TRACE(("module " + juce::String(module) + " slot " + juce::String(slot)).toStdString());
                const auto& received = slotOf(after.userData, module, slot);
                // An empty instrument slot must come back empty, even where the list was
                // pre-filled.
                if (memoryBefore.userSlot(module, slot).isEmpty())
                {
                    EXPECT_EQ(received.getSlotState(), UserSlotData::slotEmpty);
                    return;
                }
                EXPECT_EQ(received.getSlotState(), UserSlotData::slotOccupied);
                EXPECT_EQ(received.getDeviceSlot(), slot);
                EXPECT_EQ(blockOf(received.getHeader()), memoryBefore.getUserSlotHeader(module, slot));
            });
        break;
    case TransferKind::writeUserData:
        forEachUserSlot(
            [&](int module, int slot)
            {
                SCOPED_TRACE(("module " + juce::String(module) + " slot " + juce::String(slot)).toStdString());
                const auto& written = slotOf(after.userData, module, slot);
                // With an old version nothing is written, so the instrument and the list states
                // keep what they had.
                if (oldSoftware)
                {
                    EXPECT_EQ(memoryAfter.userSlot(module, slot), memoryBefore.userSlot(module, slot));
                    EXPECT_EQ(written.getSlotState(), slotOf(before.userData, module, slot).getSlotState());
                    return;
                }
                const auto& expected = before.expectedSlots.at({module, slot});
                // The instrument slot must hold exactly the bytes arrangeUserData expected,
                // whether moved or newly written.
                EXPECT_EQ(memoryAfter.userSlot(module, slot), expected);
                EXPECT_EQ(written.getSlotState(),
                          expected.isEmpty() ? UserSlotData::slotEmpty : UserSlotData::slotOccupied);
                if (!expected.isEmpty())
                {
                    // After writing, each shown unit refers to the instrument slot it now sits in.
                    EXPECT_EQ(written.getDeviceSlot(), slot);
                }
            });
        break;
    case TransferKind::currentProgram:
        // A current-data transmission must leave exactly the sent record in the instrument's
        // current memory.
        EXPECT_EQ(memoryAfter.currentProgram, blockOf(before.program.getRecord()));
        break;
    case TransferKind::currentScale:
        EXPECT_EQ(memoryAfter.currentTuneScale, blockOf(before.scale.getRecord()));
        break;
    case TransferKind::currentOctave:
        EXPECT_EQ(memoryAfter.currentTuneOct, blockOf(before.octave.getRecord()));
        break;
    }
}

TEST_F(TransferSoakTest, EveryTransferSurvivesRandomFaultsAndCancels)
{
    SCOPED_TRACE(("SOLMIRA_SOAK_SEED=" + juce::String(seed)).toStdString());
    // Three distinct transfer numbers per kind, out of its 200, are made slow; the set ignores
    // repeated draws until three are found.
    std::map<TransferKind, std::set<int>> slowOnes;
    for (const auto kind : allTransferKinds)
        while ((int) slowOnes[kind].size() < slowTransfersPerKind)
            slowOnes[kind].insert(random.between(0, rounds * transfersPerKindAndRound - 1));

    std::map<TransferKind, int> done;
    std::size_t heapAfterWarmUp = 0;
    for (int round = 0; round < rounds; ++round)
    {
        std::vector<TransferKind> order;
        for (const auto kind : allTransferKinds)
            order.insert(order.end(), (std::size_t) transfersPerKindAndRound, kind);
        // Each round runs every kind 40 times, in a shuffled order.
        random.shuffle(order);
        for (std::size_t i = 0; i < order.size(); ++i)
        {
            const auto kind = order[i];
            SCOPED_TRACE(("round " + juce::String(round) + ", transfer " + juce::String((int) i)).toStdString());
            // done[kind] is this kind's running number, 0 to 199, which is matched against its
            // slow numbers.
            runTransfer(kind, slowOnes[kind].count(done[kind]) > 0);
            ++done[kind];
            // Stops the soak at the first failure, so the trace points at the transfer that caused
            // it.
            if (HasFailure())
                return;
        }
        dispatchPendingMessages();
        // Round 0 is the warm-up, and its end is the baseline for the heap check.
        if (round == 0)
            heapAfterWarmUp = heapInUse();
    }
    const auto heapAtEnd = heapInUse();
    std::cout << "heap in use after the warm-up round " << heapAfterWarmUp << " bytes, after the last round "
              << heapAtEnd << " bytes\n";
    // For example, a baseline of 5 MB allows up to 5 MB plus 128 KiB at the end.
    EXPECT_LE(heapAtEnd, heapAfterWarmUp + heapTolerance)
        << "the heap grew from " << heapAfterWarmUp << " to " << heapAtEnd << " bytes";
    for (const auto kind : allTransferKinds)
    {
        EXPECT_EQ(done[kind], rounds * transfersPerKindAndRound) << nameOf(kind);
        std::cout << nameOf(kind) << ": " << done[kind] << " transfers, ended with code";
        // Codes print as their numbers, each with how many transfers ended with it.
        for (const auto& [code, count] : codesSeen[kind])
            std::cout << " " << static_cast<int>(code) << " x" << count;
        std::cout << "\n";
    }
}
} // namespace
