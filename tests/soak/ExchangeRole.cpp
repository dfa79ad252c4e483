/*
 * Sorts a message sent by the librarian into the role that sets its time-out, and gives each
 * role's wait in milliseconds. The soak uses both to bound each transfer's duration and to predict
 * the result code of a fault. roleOf reads the manufacturer and function bytes of the header and,
 * for tuning dumps, the first byte after the header.
 */
#include "ExchangeRole.h"

#include "midi/sysex/SysExFormat.h"

namespace solmira::test
{
namespace Format = midi::SysExFormat;

ExchangeRole roleOf(const SoakInstrument::Message& message)
{
    // A message no longer than the header, or without the manufacturer id, is taken as the
    // universal inquiry.
    if (message.size() <= Format::Header::size || message[Format::Header::manufacturerOffset] != Format::manufacturerId)
        return ExchangeRole::inquiry;

    namespace Function = Format::Function;
    switch (message[Format::Header::functionOffset])
    {
    case Function::programDumpRequest:
    case Function::liveSetDumpRequest:
    case Function::tuneScaleDumpRequest:
    case Function::tuneOctDumpRequest:
    case Function::userSlotDataRequest:
        return ExchangeRole::request;
    case Function::currentProgramDump:
        return ExchangeRole::currentWrite;
    case Function::tuneScaleDump:
    case Function::tuneOctDump:
        // A tuning dump to the current tuning number is a current write; a dump to any other
        // number is a stored write.
        return message[Format::Header::size] == Format::currentTuningNumber ? ExchangeRole::currentWrite
                                                                            : ExchangeRole::write;
    case Function::userSlotClearRequest:
    case Function::userSlotMoveRequest:
    case Function::userUnitDump:
        return ExchangeRole::userSlotChange;
    default:
        // Every function not listed above counts as a stored write.
        return ExchangeRole::write;
    }
}

juce::uint32 timeoutOf(ExchangeRole role)
{
    // The librarian's documented time-outs, written out rather than taken from the tasks, so that a
    // changed constant there shows here.
    switch (role)
    {
    case ExchangeRole::inquiry:
        return 3000;
    case ExchangeRole::request:
        return 5000;
    case ExchangeRole::write:
        return 3000;
    case ExchangeRole::currentWrite:
        return 5000;
    case ExchangeRole::userSlotChange:
        return 30000;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}
} // namespace solmira::test
