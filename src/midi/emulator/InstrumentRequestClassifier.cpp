/*
 * Decides from the raw bytes of a system-exclusive message whether the emulated instrument answers
 * it, and as what. classify first rejects anything shorter than a device inquiry or not starting
 * with F0. It then tries the universal device inquiry, the device search and the instrument's own
 * protocol header, in that order, and the first match wins. Only the channel and family code are
 * kept, and neither changes after construction.
 */
#include "midi/emulator/InstrumentRequestClassifier.h"

#include "midi/sysex/SysExFormat.h"

#include <algorithm>
#include <iterator>

namespace solmira::midi
{
namespace Format = SysExFormat;

InstrumentRequestClassifier::InstrumentRequestClassifier(int channel, int familyCode) noexcept
    : channel(channel)
    , familyCode(familyCode)
{
}

InstrumentRequest InstrumentRequestClassifier::classify(const std::uint8_t* message, std::size_t length) const noexcept
{
    using Kind = InstrumentRequest::Kind;
    // This length check comes before the first reads at fixed offsets; a message shorter than a
    // device inquiry yields Kind::none.
    if (length < Format::DeviceInquiry::requestSize || message[0] != Format::startOfExclusive)
        return {};
    if (isDeviceInquiry(message, length))
        return {Kind::deviceInquiry};
    if (isDeviceSearch(message, length))
        return {Kind::deviceSearch};
    // The function byte is read only after isForThisInstrument has confirmed the length covers at
    // least an argument-less message.
    if (isForThisInstrument(message, length) && isAnswered(message[Format::Header::functionOffset]))
        return {Kind::instrumentMessage, message[Format::Header::functionOffset]};
    return {};
}

bool InstrumentRequestClassifier::isDeviceInquiry(const std::uint8_t* message, std::size_t length) const noexcept
{
    using namespace Format::DeviceInquiry;
    // The length must match exactly, and the device byte may be either the all-channels value or
    // this instrument's channel; an inquiry for any other channel falls through.
    return length == requestSize && message[1] == universalNonRealTime &&
           (message[deviceOffset] == allChannels || message[deviceOffset] == channel) &&
           message[subIdOffset] == generalInformation && message[subId2Offset] == request;
}

bool InstrumentRequestClassifier::isDeviceSearch(const std::uint8_t* message, std::size_t length) noexcept
{
    using namespace Format::DeviceSearch;
    // Static because the search depends on neither channel nor family: any search request of the
    // exact length is accepted.
    return length == requestSize && message[1] == Format::manufacturerId && message[2] == searchChannel &&
           message[3] == request;
}

bool InstrumentRequestClassifier::isForThisInstrument(const std::uint8_t* message, std::size_t length) const noexcept
{
    // The length test comes first so that the header and last-byte reads stay in range. The
    // channel byte must be the prefix ORed with the channel, so channel 3 expects channelPrefix |
    // 3. The family is compared byte by byte at its two header offsets.
    return length >= Format::messageSize(0) && message[Format::Header::manufacturerOffset] == Format::manufacturerId &&
           message[Format::Header::channelOffset] == (Format::Header::channelPrefix | channel) &&
           message[Format::Header::familyHighOffset] == Format::codeHighByte(familyCode) &&
           message[Format::Header::familyLowOffset] == Format::codeLowByte(familyCode) &&
           message[length - 1] == Format::endOfExclusive;
}

bool InstrumentRequestClassifier::isAnswered(std::uint8_t function) noexcept
{
    using namespace Format::Function;
    // Both requests and incoming dumps count. Each code listed has a case in
    // InstrumentResponder::answerInstrumentMessage; any other function with a matching header
    // gives Kind::none, so nothing is sent back.
    constexpr std::uint8_t answered[] = {currentProgramDumpRequest,
                                         programDumpRequest,
                                         liveSetDumpRequest,
                                         tuneScaleDumpRequest,
                                         tuneOctDumpRequest,
                                         userSlotDataRequest,
                                         userSlotClearRequest,
                                         userSlotMoveRequest,
                                         currentProgramDump,
                                         programDump,
                                         liveSetDump,
                                         tuneScaleDump,
                                         tuneOctDump,
                                         userUnitDump};
    return std::find(std::begin(answered), std::end(answered), function) != std::end(answered);
}
} // namespace solmira::midi
