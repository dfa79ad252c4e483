/*
 * Decides, from the soak's seeded random source, which single thing goes wrong in a transfer, and
 * predicts the number and roles of the exchanges a transfer makes when it runs to its end. plan()
 * uses guaranteedExchanges() for the range of exchanges a fault or cancel may hit. It uses
 * predictedRole() and cutAnswerIsRecognised() to choose exchanges where a cut answer has a known
 * outcome. Slow transfers always get a fault that ends in a time-out; the others are split by a
 * percentage draw into cancels, instant faults and clean runs. The planner keeps no state besides
 * its reference to the shared random source, so the order of calls decides what is drawn.
 */
#include "InjectionPlanner.h"

namespace solmira::test
{
using data::LibraryData;
using data::UserData;
using data::UserSlotData;
using midi::EmulatorFault;
using midi::InstrumentMemory;

namespace
{
/** Shares, in percent, of the other transfers that are cancelled or get an instant fault. */
constexpr int cancelPercent = 15;
// Together with the 15 percent of cancels, draws 0 to 14 cancel, draws 15 to 69 get an instant
// fault, and draws 70 to 99 run clean.
constexpr int faultPercent = 55;
/** Of the instant faults of a user data transmission, the share that is a refused unit. */
constexpr int contentErrorPercent = 25;
// A fast late answer comes at most this late, well under the shortest time-out of 3000 ms, so it
// still succeeds.
constexpr int lateButInTimeMaxMs = 100;
// A slow late answer comes this long after its role's time-out, so it always fails.
constexpr int lateBeyondTimeoutMs = 300;
} // namespace

/** How many exchanges the transfer makes at least when nothing goes wrong. */
int InjectionPlanner::guaranteedExchanges(const SoakTransfer& transfer)
{
    // Every transfer starts with the inquiry.
    constexpr int inquiry = 1;
    switch (transfer.kind)
    {
    case TransferKind::receiveLibrary:
        // The inquiry, every program, scale and octave request, and one more request.
        return inquiry + LibraryData::programCount + 1 + LibraryData::tuneScaleCount + LibraryData::tuneOctCount;
    case TransferKind::writeLibrary:
        // The inquiry, every program, scale and octave write, then the live set request and one
        // last write, numbered the same way predictedRole numbers them.
        return inquiry + LibraryData::programCount + LibraryData::tuneScaleCount + LibraryData::tuneOctCount + 2;
    case TransferKind::receivePrograms:
    case TransferKind::writePrograms:
        // One exchange per selected program, so an empty selection leaves only the inquiry.
        return inquiry + (int) transfer.selection.size();
    case TransferKind::receiveUserData:
        // One request per user slot, 48 in all.
        return inquiry + userSlotCount;
    case TransferKind::writeUserData:
    {
        // Every empty or loaded slot is cleared or written; moves come on top.
        int count = inquiry;
        forEachUserSlot(
            [&](int module, int slot)
            { count += slotOf(transfer.userData, module, slot).getSlotState() != UserSlotData::slotOccupied; });
        return count;
    }
    default:
        // The single scale, octave and current-data kinds make the inquiry and one exchange.
        return inquiry + 1;
    }
}

ExchangeRole InjectionPlanner::predictedRole(TransferKind kind, int exchange)
{
    // With P programs, S scales and O octaves, this is exchange P + S + O + 2.
    constexpr int liveSetRequestOfWrite =
        1 + LibraryData::programCount + LibraryData::tuneScaleCount + LibraryData::tuneOctCount + 1;
    if (exchange == 1)
        return ExchangeRole::inquiry;
    // Every exchange after the inquiry of a reception is a request.
    if (isReception(kind) || (kind == TransferKind::writeLibrary && exchange == liveSetRequestOfWrite))
        return ExchangeRole::request;
    if (kind == TransferKind::writeUserData)
        return ExchangeRole::userSlotChange;
    if (kind == TransferKind::currentProgram || kind == TransferKind::currentScale ||
        kind == TransferKind::currentOctave)
        return ExchangeRole::currentWrite;
    return ExchangeRole::write;
}

/** A cut dump stays recognisable as a broken dump; a cut acknowledgement, inquiry reply or empty
    slot reply is too short to be recognised at all. */
bool InjectionPlanner::cutAnswerIsRecognised(TransferKind kind, int exchange, const InstrumentMemory& memory)
{
    // Only answers to requests are dumps. Acknowledgements and inquiry replies are never
    // recognised once cut.
    if (predictedRole(kind, exchange) != ExchangeRole::request)
        return false;
    if (kind != TransferKind::receiveUserData)
        return true;
    // Exchange 2 asks for the slot at index 0, exchange 3 for index 1, and so on, because exchange
    // 1 is the inquiry.
    const auto [module, slot] = userSlotAt(exchange - 2);
    return !memory.userSlot(module, slot).isEmpty();
}

void InjectionPlanner::plan(SoakTransfer& transfer, bool slow, const InstrumentMemory& memory)
{
    auto& injection = transfer.injection;
    const auto kind = transfer.kind;
    const auto count = guaranteedExchanges(transfer);
    // Any exchange from the inquiry to the last guaranteed one.
    const auto anyExchange = [&] { return random.between(1, count); };
    const auto setFault = [&](EmulatorFault fault, int exchange, int delayMs = 0)
    {
        injection.type = Injection::Type::fault;
        injection.fault = fault;
        injection.exchange = exchange;
        injection.delayMs = delayMs;
    };
    // Exchanges from 2 on are sorted by whether their cut answer is recognised. Exchange 1 gets a
    // cut fault only through the slow branch's explicit choice.
    std::vector<int> recognisedCuts, unrecognisedCuts;
    for (int exchange = 2; exchange <= count; ++exchange)
        (cutAnswerIsRecognised(kind, exchange, memory) ? recognisedCuts : unrecognisedCuts).push_back(exchange);
    const auto pick = [&](const std::vector<int>& exchanges)
    { return exchanges[(std::size_t) random.between(0, (int) exchanges.size() - 1)]; };

    if (slow)
    {
        // Five equally likely choices, each of which ends in a time-out.
        switch (random.between(0, 4))
        {
        case 0:
            return setFault(EmulatorFault::silence, anyExchange());
        case 1:
        {
            const auto exchange = anyExchange();
            return setFault(EmulatorFault::lateAnswer, exchange,
                            (int) timeoutOf(predictedRole(kind, exchange)) + lateBeyondTimeoutMs);
        }
        case 2:
            // Exchange 1 is the inquiry, and codeOfFault maps a refusal there to a time-out.
            return setFault(EmulatorFault::negativeAcknowledgement, 1);
        case 3:
            // A cut inquiry reply is never recognised, so the wait runs out.
            return setFault(EmulatorFault::brokenDump, 1);
        default:
            // The list is empty when every exchange after the inquiry is a recognised dump, as in
            // a program reception, or when there is no exchange after it. Silence still gives the
            // time-out in that case.
            return unrecognisedCuts.empty() ? setFault(EmulatorFault::silence, anyExchange())
                                            : setFault(EmulatorFault::brokenDump, pick(unrecognisedCuts));
        }
    }

    const auto draw = random.between(0, 99);
    if (draw < cancelPercent)
    {
        injection.type = Injection::Type::cancel;
        injection.exchange = anyExchange();
        return;
    }
    if (draw >= cancelPercent + faultPercent)
        return;

    // Only a user data transmission can carry a refused unit, and it takes a quarter of that
    // kind's instant faults.
    if (kind == TransferKind::writeUserData && random.chance(contentErrorPercent))
    {
        // A unit whose first byte names the next module: the instrument refuses it.
        injection.type = Injection::Type::contentError;
        // Here exchange is a slot index from 0 to 47, which checkOutcome compares with the module
        // and slot bytes of the last message.
        injection.exchange = random.between(0, userSlotCount - 1);
        const auto [module, slot] = userSlotAt(injection.exchange);
        // For a module smaller than the oscillator value this gives module + 1; for the oscillator
        // value itself it gives 1.
        const auto nextModule = module % midi::SysExFormat::Module::oscillator + 1;
        // This changes the data to be written, so plan() must run after prepare() has arranged the
        // user data.
        slotOf(transfer.userData, module, slot) = UserSlotData(random.unit(nextModule));
        return;
    }
    // Seven equally likely instant faults, none of which waits for a time-out.
    switch (random.between(0, 6))
    {
    case 0:
        // These three all hit exchange 1, the inquiry.
        return setFault(EmulatorFault::foreignMaker, 1);
    case 1:
        return setFault(EmulatorFault::foreignFamily, 1);
    case 2:
        return setFault(EmulatorFault::oldSoftwareVersion, 1);
    case 3:
        return setFault(EmulatorFault::unrelatedMessage, anyExchange());
    case 4:
        return setFault(EmulatorFault::lateAnswer, anyExchange(), random.between(1, lateButInTimeMaxMs));
    case 5:
        // A refusal after the inquiry is reported as a failure. A transfer made of the inquiry
        // alone gets a harmless unrelated message instead.
        return count > 1 ? setFault(EmulatorFault::negativeAcknowledgement, random.between(2, count))
                         : setFault(EmulatorFault::unrelatedMessage, 1);
    default:
        // Without a recognisable cut, as in a transmission whose answers are all acknowledgements,
        // an unrelated message is used instead.
        return recognisedCuts.empty() ? setFault(EmulatorFault::unrelatedMessage, anyExchange())
                                      : setFault(EmulatorFault::brokenDump, pick(recognisedCuts));
    }
}
} // namespace solmira::test
