/*
 * Builds the emulator's one-line log text for an exchange from its classified request, the answers
 * it sends and the faults that acted. Requests are named from their kind or function byte; answers
 * are named by reading their own bytes, since after faults they need not be what the request
 * implies, and each is shown with its size.
 */
#include "midi/emulator/ExchangeSummary.h"

#include "midi/sysex/SysExFormat.h"

namespace solmira::midi::ExchangeSummary
{
namespace
{
namespace Format = SysExFormat;

// Shared by requests and answers, as one function byte names both; values in the user content
// error range share one name, and any other unknown value is just "message".
const char* nameOfFunction(std::uint8_t function)
{
    switch (function)
    {
    case Format::Function::currentProgramDumpRequest:
        return "current program request";
    case Format::Function::programDumpRequest:
        return "program request";
    case Format::Function::liveSetDumpRequest:
        return "live set request";
    case Format::Function::tuneScaleDumpRequest:
        return "user scale request";
    case Format::Function::tuneOctDumpRequest:
        return "user octave request";
    case Format::Function::userSlotDataRequest:
        return "user slot request";
    case Format::Function::userSlotClearRequest:
        return "user slot clear";
    case Format::Function::userSlotMoveRequest:
        return "user slot move";
    case Format::Function::currentProgramDump:
        return "current program dump";
    case Format::Function::programDump:
        return "program dump";
    case Format::Function::liveSetDump:
        return "live set dump";
    case Format::Function::tuneScaleDump:
        return "user scale dump";
    case Format::Function::tuneOctDump:
        return "user octave dump";
    case Format::Function::userUnitDump:
        return "user unit dump";
    case Format::Function::userSlotData:
        return "user slot data";
    case Format::Function::dataLoadCompleted:
        return "acknowledgement";
    case Format::Function::dataLoadError:
        return "negative acknowledgement";
    case Format::Function::dataFormatError:
        return "data format error";
    default:
        return function >= Format::Function::firstUserContentError && function <= Format::Function::lastUserContentError
                   ? "user content error"
                   : "message";
    }
}

juce::String describeMessage(const juce::MemoryBlock& message)
{
    const auto* bytes = static_cast<const std::uint8_t*>(message.getData());
    juce::String name = "message";
    // An instrument message needs enough bytes to hold the function byte, the maker identifier at
    // byte 1 and a channel byte whose prefix bits match; the later tests look at byte 1 only, so a
    // maker message with a wrong channel prefix or a short one is named a search reply.
    if (message.getSize() > Format::Header::functionOffset && bytes[1] == Format::manufacturerId &&
        (bytes[Format::Header::channelOffset] & Format::Header::channelPrefixMask) == Format::Header::channelPrefix)
        name = nameOfFunction(bytes[Format::Header::functionOffset]);
    else if (message.getSize() > 1 && bytes[1] == Format::DeviceInquiry::universalNonRealTime)
        name = "device inquiry reply";
    else if (message.getSize() > 1 && bytes[1] == Format::manufacturerId)
        name = "search reply";
    // E.g. a cut program dump still reads "program dump (50 bytes)" as long as its header bytes
    // survive.
    return name + " (" + juce::String(message.getSize()) + " bytes)";
}

juce::String describeRequest(const InstrumentRequest& request)
{
    switch (request.kind)
    {
    case InstrumentRequest::Kind::deviceInquiry:
        return "device inquiry";
    case InstrumentRequest::Kind::deviceSearch:
        return "device search";
    case InstrumentRequest::Kind::instrumentMessage:
    // Instrument messages and none are both named by their function byte.
    case InstrumentRequest::Kind::none:
        break;
    }
    return nameOfFunction(request.function);
}
} // namespace

juce::String describe(const InstrumentRequest& request, const EmulatorExchange& exchange,
                      const juce::StringArray& actedFaults)
{
    juce::StringArray answers;
    for (const auto& answer : exchange.answers)
        answers.add(describeMessage(answer.message));
    // E.g. exchange 4 under the silence fault reads "4: device inquiry -> nothing [fault:
    // silent]".
    return juce::String(exchange.number) + ": " + describeRequest(request) + " -> " +
           (answers.isEmpty() ? juce::String("nothing") : answers.joinIntoString(", ")) +
           (actedFaults.isEmpty() ? juce::String() : " [fault: " + actedFaults.joinIntoString(", ") + "]");
}
} // namespace solmira::midi::ExchangeSummary
