/*
 * Turns a planned injection into one line of text for failure messages, and predicts the result
 * code a transfer must end with under a given fault or cancel. codeOfFault works from the role of
 * the exchange the fault hit, and the caller finds that role from the message the instrument
 * actually received. codeOfCancel works from how far into the transfer the cancel landed. The soak
 * compares both predictions with the code the process reports.
 */
#include "Injection.h"

#include "data/library/LibraryData.h"
#include "midi/communication/MidiCommunicationResult.h"

namespace solmira::test
{
using Result = midi::MidiCommunicationResult;
using data::LibraryData;
using midi::EmulatorFault;

namespace
{
// Short names of the emulator faults, used only by describe().
const char* nameOf(EmulatorFault fault)
{
    switch (fault)
    {
    case EmulatorFault::negativeAcknowledgement:
        return "negative acknowledgement";
    case EmulatorFault::silence:
        return "no answer";
    case EmulatorFault::lateAnswer:
        return "late answer";
    case EmulatorFault::brokenDump:
        return "broken answer";
    case EmulatorFault::foreignMaker:
        return "another maker";
    case EmulatorFault::foreignFamily:
        return "another family";
    case EmulatorFault::oldSoftwareVersion:
        return "old software";
    case EmulatorFault::unrelatedMessage:
        return "unrelated message first";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

/** Exchanges of a library reception up to its last program request, and of a library
    transmission up to its live set request: a cancel landing there fails the transfer. */
constexpr int lastCancellingReceptionExchange = 1 + LibraryData::programCount;
// For a library transmission this counts the inquiry, every program, scale and octave write, and
// then the live set request. That is the same exchange number predictedRole treats as the request.
// A cancel on the final write after it no longer fails the transfer.
constexpr int lastCancellingWriteExchange =
    1 + LibraryData::programCount + LibraryData::tuneScaleCount + LibraryData::tuneOctCount + 1;
} // namespace

juce::String Injection::describe() const
{
    switch (type)
    {
    case Type::none:
        return "no fault";
    case Type::fault:
        return juce::String(nameOf(fault)) + " on exchange " + juce::String(exchange) +
               (fault == EmulatorFault::lateAnswer ? " by " + juce::String(delayMs) + " ms" : juce::String());
    case Type::contentError:
        // For contentError, exchange holds the refused unit's slot index, not an exchange number.
        return "a unit of another module in user slot " + juce::String(exchange);
    case Type::cancel:
        return "cancel during exchange " + juce::String(exchange);
    }
    return {};
}

Result codeOfFault(EmulatorFault fault, ExchangeRole role, int delayMs, bool cutAnswerIsRecognised)
{
    switch (fault)
    {
    case EmulatorFault::silence:
        return Result::timeout;
    case EmulatorFault::lateAnswer:
        // A late answer fails only when its delay passes the role's time-out. For example, 100 ms
        // on a write (3000 ms) still gives noError, while 3300 ms gives a time-out.
        return (juce::uint32) delayMs > timeoutOf(role) ? Result::timeout : Result::noError;
    case EmulatorFault::negativeAcknowledgement:
        // The inquiry waits for its reply only; a refusal there goes unheard.
        if (role == ExchangeRole::inquiry)
            return Result::timeout;
        // A refusal of a stored or current write is reported as nakOnWrite; a refused request or
        // user slot change is reported as nakOnReceive.
        return role == ExchangeRole::write || role == ExchangeRole::currentWrite ? Result::nakOnWrite
                                                                                 : Result::nakOnReceive;
    case EmulatorFault::brokenDump:
        // Only a cut dump that answers a request, and is long enough to be seen, counts as broken;
        // every other cut answer goes unseen and the wait runs out.
        return role == ExchangeRole::request && cutAnswerIsRecognised ? Result::messageBroken : Result::timeout;
    case EmulatorFault::foreignMaker:
    case EmulatorFault::foreignFamily:
        // An answer naming another maker or another family ends the transfer as targetDevice.
        return Result::targetDevice;
    case EmulatorFault::oldSoftwareVersion:
    case EmulatorFault::unrelatedMessage:
        // Both end in noError. An old version only makes a user data transfer stop after the
        // inquiry, and an unrelated message before the answer must not disturb the exchange.
        return Result::noError;
    }
    // Reached only for a value outside the enumerators.
    return Result::count;
}

Result codeOfCancel(TransferKind kind, int message)
{
    switch (kind)
    {
    case TransferKind::receiveLibrary:
        // A cancel during the inquiry or any program request fails the reception. With P programs,
        // a cancel at exchange P + 1 fails it, while one at P + 2, in the tuning phase, ends with
        // noError.
        return message <= lastCancellingReceptionExchange ? Result::canceled : Result::noError;
    case TransferKind::writeLibrary:
        return message <= lastCancellingWriteExchange ? Result::canceled : Result::noError;
    default:
        // The other kinds either fail on any cancel or never look at one.
        return isCancelable(kind) ? Result::canceled : Result::noError;
    }
}
} // namespace solmira::test
