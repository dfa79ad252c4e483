/*
 * Sorts an incoming system-exclusive message into a MessageKind and extracts its number and
 * record. analyze checks the F0 and the identifier byte, keeps a well-formed device inquiry reply
 * whole, and passes the maker's messages to analyzeInstrumentMessage, which checks the header and
 * dispatches on the function byte. Dumps go through analyzeDump, which takes offsets and encoding
 * from a SysExFormat::DumpLayout and unpacks or masks the record with SevenBitPacking. A dump or
 * user slot reply that is too short for its record comes back as Broken, so nothing is read in
 * part.
 */
#include "midi/sysex/MidiMessageAnalyzer.h"

#include "midi/sysex/SevenBitPacking.h"
#include "midi/sysex/SysExFormat.h"

namespace solmira::midi
{
namespace
{
namespace Format = SysExFormat;

// Every field other than kind keeps its default value from AnalyzedInformation.
AnalyzedInformation withKind(MessageKind kind)
{
    AnalyzedInformation information;
    information.kind = kind;
    return information;
}

std::size_t getNumberFieldSize(Format::NumberField field)
{
    switch (field)
    {
    case Format::NumberField::none:
        return 0;
    case Format::NumberField::oneByte:
        return 1;
    case Format::NumberField::twoBytes:
        return 2;
    }
    return 0;
}

int readNumber(const uint8_t* message, Format::NumberField field)
{
    const auto* number = message + Format::argumentOffset;
    switch (field)
    {
    case Format::NumberField::none:
        return 0;
    case Format::NumberField::oneByte:
        return number[0];
    case Format::NumberField::twoBytes:
        // Low 7 bits first: bytes 0x48 0x01 give 0x48 | 1 << 7 = 200.
        return Format::numberOf(number[0], number[1]);
    }
    return 0;
}

/** A dump is complete when the header, its number field, the encoded record and the F7 are all
    there, so the closing F7 is never taken for record data. */
AnalyzedInformation analyzeDump(const uint8_t* message, std::size_t length, const Format::DumpLayout& layout,
                                MessageKind kind)
{
    const auto recordOffset = Format::argumentOffset + getNumberFieldSize(layout.numberField);
    const auto encodedSize = layout.encoding == Format::Encoding::packed
                                 ? SevenBitPacking::getPackedSize(layout.recordSize)
                                 : layout.recordSize;
    // The extra byte is the F7. For example, a packed 336-byte record after a two-byte number
    // needs 7 + 2 + 384 + 1 = 394 bytes. Longer messages are accepted, and the bytes after the
    // record are ignored.
    if (length < recordOffset + encodedSize + 1)
        return withKind(MessageKind::Broken);

    auto information = withKind(kind);
    information.number = readNumber(message, layout.numberField);
    // Because the length check covered encodedSize bytes, unpack returns all recordSize bytes
    // here.
    if (layout.encoding == Format::Encoding::packed)
        information.payload = SevenBitPacking::unpack(message + recordOffset, encodedSize, layout.recordSize);
    else
        SevenBitPacking::appendMasked(information.payload, message + recordOffset, layout.recordSize);
    return information;
}

/** An empty slot is answered with a message of exactly ten bytes; a slot with content carries
    its packed header from byte 10 on. */
AnalyzedInformation analyzeUserSlotData(const uint8_t* message, std::size_t length)
{
    auto information = withKind(MessageKind::UserSlotData);
    // Exactly ten bytes is the empty-slot reply. The payload is grown to a header's size, with the
    // new bytes zeroed.
    if (length == Format::emptyUserSlotReplySize)
    {
        information.payload.setSize(Format::userSlotHeaderSize, true);
        return information;
    }

    const auto packedSize = SevenBitPacking::getPackedSize(Format::userSlotHeaderSize);
    // Any other length must reach past byte 10 by the packed header and the F7. A reply of 8 or 9
    // bytes also fails here and is Broken.
    if (length < Format::userSlotHeaderOffset + packedSize + 1)
        return withKind(MessageKind::Broken);

    information.payload =
        SevenBitPacking::unpack(message + Format::userSlotHeaderOffset, packedSize, Format::userSlotHeaderSize);
    return information;
}

/** A tuning request names a stored tuning, 0 to 5; anything else is not recognised. */
AnalyzedInformation analyzeTuningRequest(const uint8_t* message, MessageKind kind, int AnalyzedInformation::*field)
{
    // Byte 7 exists because the caller required at least eight bytes. In an eight-byte message it
    // is the F7 (247), which fails the range check. The value is unsigned, so only the upper bound
    // is tested.
    const int number = message[Format::argumentOffset];
    if (number >= Format::numberOfStoredTunings)
        return withKind(MessageKind::Unrecognised);
    auto information = withKind(kind);
    // field is a pointer to member, so this one function fills scaleNumber or octaveNumber, as the
    // caller chooses.
    information.*field = number;
    return information;
}
} // namespace

AnalyzedInformation MidiMessageAnalyzer::analyze(const uint8_t* message, std::size_t length) const
{
    constexpr auto idOffset = Format::Header::manufacturerOffset;
    // The length test guarantees byte 1 exists before it is read. A null pointer, a one-byte
    // message or one not starting with F0 is Unrecognised.
    if (message == nullptr || length <= idOffset || message[0] != Format::startOfExclusive)
        return withKind(MessageKind::Unrecognised);

    if (message[idOffset] == Format::DeviceInquiry::universalNonRealTime)
    {
        // The length test comes first, so bytes 3 and 4 are read only when the message has its
        // full 15 bytes.
        if (length != Format::DeviceInquiry::replySize ||
            message[Format::DeviceInquiry::subIdOffset] != Format::DeviceInquiry::generalInformation ||
            message[Format::DeviceInquiry::subId2Offset] != Format::DeviceInquiry::reply)
            return withKind(MessageKind::Unrecognised);
        auto information = withKind(MessageKind::DeviceInquiryReply);
        // The reply is kept whole, F0 to F7, so callers read the family, member and version at the
        // reply offsets.
        information.payload.append(message, length);
        return information;
    }

    if (message[idOffset] == Format::manufacturerId)
        return analyzeInstrumentMessage(message, length);

    return withKind(MessageKind::Unrecognised);
}

AnalyzedInformation MidiMessageAnalyzer::analyzeInstrumentMessage(const uint8_t* message, std::size_t length) const
{
    using namespace Format::Function;

    // The message needs the header plus F7 (eight bytes), a channel byte of the form 3c, and this
    // analyzer's family code. Byte 4 is the high byte and byte 5 the low, so 01 4B gives 0x014B.
    if (length < Format::messageSize(0) ||
        (message[Format::Header::channelOffset] & Format::Header::channelPrefixMask) != Format::Header::channelPrefix ||
        Format::codeOf(message[Format::Header::familyLowOffset], message[Format::Header::familyHighOffset]) !=
            familyCode)
        return withKind(MessageKind::Unrecognised);

    const auto function = (uint8_t) (message[Format::Header::functionOffset] & Format::dataMask);

    // The whole range 0x27 to 0x2F maps to one kind and is tested before the switch.
    if (function >= firstUserContentError && function <= lastUserContentError)
        return withKind(MessageKind::UserContentError);

    switch (function)
    {
    case function0E:
        return withKind(MessageKind::Function0E);
    case currentProgramDumpRequest:
        return withKind(MessageKind::CurrentProgramDumpRequest);
    case liveSetDumpRequest:
        return withKind(MessageKind::LiveSetDumpRequest);
    case dataLoadCompleted:
        return withKind(MessageKind::DataLoadCompleted);
    case dataLoadError:
        return withKind(MessageKind::DataLoadError);
    case dataFormatError:
        return withKind(MessageKind::DataFormatError);
    case function47:
        return withKind(MessageKind::Function47);
    case function48:
        return withKind(MessageKind::Function48);
    case userUnitDump:
        return withKind(MessageKind::UserUnitDump);
    case programDumpRequest:
    {
        // The two number bytes and the F7 must all be there, or the F7 would be read as a number.
        if (length < Format::messageSize(2))
            return withKind(MessageKind::Unrecognised);
        auto information = withKind(MessageKind::ProgramDumpRequest);
        information.number = readNumber(message, Format::NumberField::twoBytes);
        return information;
    }
    case tuneScaleDumpRequest:
        return analyzeTuningRequest(message, MessageKind::TuneScaleDumpRequest, &AnalyzedInformation::scaleNumber);
    case tuneOctDumpRequest:
        return analyzeTuningRequest(message, MessageKind::TuneOctDumpRequest, &AnalyzedInformation::octaveNumber);
    case currentProgramDump:
        return analyzeDump(message, length, Format::currentProgramDumpLayout, MessageKind::CurrentProgramDump);
    case programDump:
        return analyzeDump(message, length, Format::programDumpLayout, MessageKind::ProgramDump);
    case liveSetDump:
        return analyzeDump(message, length, Format::liveSetDumpLayout, MessageKind::LiveSetDump);
    case tuneScaleDump:
        return analyzeDump(message, length, Format::tuneScaleDumpLayout, MessageKind::TuneScaleDump);
    case tuneOctDump:
        return analyzeDump(message, length, Format::tuneOctDumpLayout, MessageKind::TuneOctDump);
    case function51:
        return analyzeDump(message, length, Format::function51Layout, MessageKind::Function51);
    case userSlotData:
        return analyzeUserSlotData(message, length);
    // Any other function code is Unrecognised, including the user slot requests that the generator
    // builds.
    default:
        return withKind(MessageKind::Unrecognised);
    }
}
} // namespace solmira::midi
