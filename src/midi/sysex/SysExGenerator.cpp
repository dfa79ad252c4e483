/*
 * Builds the messages sent to the instrument. makeHeader writes F0, the maker identifier, the
 * channel byte, a zero, the two family-code bytes and the function. makeMessage appends arguments
 * as 7-bit bytes and then F7, and makeDump appends a number field and the record, encoded as its
 * SysExFormat::DumpLayout says. The channel and family bytes, fixed at construction, are the only
 * state, so the methods can be called in any order.
 */
#include "midi/sysex/SysExGenerator.h"

#include "midi/sysex/SevenBitPacking.h"
#include "midi/sysex/SysExFormat.h"

namespace solmira::midi
{
namespace
{
namespace Format = SysExFormat;

void appendByte(juce::MemoryBlock& message, int value)
{
    // Only the low 7 bits are kept, so an out-of-range argument wraps instead of corrupting the
    // message: 200 is sent as 0x48.
    const auto byte = (uint8_t) (value & Format::dataMask);
    message.append(&byte, 1);
}

void appendEnd(juce::MemoryBlock& message)
{
    message.append(&Format::endOfExclusive, 1);
}
} // namespace

// The family code is split once into 7-bit bytes, high for header byte 4 and low for byte 5:
// 0x014B gives 01 and 4B.
SysExGenerator::SysExGenerator(int channel, int familyCode) noexcept
    : channel(channel)
    , manufacturerId(Format::manufacturerId)
    , familyHigh(Format::codeHighByte(familyCode))
    , familyLow(Format::codeLowByte(familyCode))
{
}

juce::MemoryBlock SysExGenerator::makeDeviceInquiry()
{
    using namespace Format::DeviceInquiry;
    const uint8_t bytes[] = {Format::startOfExclusive, universalNonRealTime, allChannels, generalInformation, request,
                             Format::endOfExclusive};
    return {bytes, sizeof(bytes)};
}

juce::MemoryBlock SysExGenerator::makeHeader(uint8_t function) const
{
    // The channel byte is 0x30 plus the channel's low nibble, so channel 17 and channel 1 both
    // give 0x31.
    const uint8_t bytes[] = {Format::startOfExclusive,
                             manufacturerId,
                             (uint8_t) (Format::Header::channelPrefix | (channel & Format::Header::channelMask)),
                             0,
                             familyHigh,
                             familyLow,
                             function};
    return {bytes, sizeof(bytes)};
}

juce::MemoryBlock SysExGenerator::makeMessage(uint8_t function, std::initializer_list<int> arguments) const
{
    auto message = makeHeader(function);
    for (auto argument : arguments)
        appendByte(message, argument);
    appendEnd(message);
    return message;
}

juce::MemoryBlock SysExGenerator::makeDump(const Format::DumpLayout& layout, int number,
                                           const juce::MemoryBlock& record) const
{
    // A record of the wrong size trips a debug assertion and yields an empty block rather than a
    // malformed dump.
    if (record.getSize() != layout.recordSize)
    {
        jassertfalse;
        return {};
    }

    auto message = makeHeader(layout.function);
    // Program numbers use two 7-bit bytes, low first, so 0 to 16383 survive. Tuning numbers use
    // one masked byte.
    if (layout.numberField == Format::NumberField::oneByte)
        appendByte(message, number);
    if (layout.numberField == Format::NumberField::twoBytes)
    {
        appendByte(message, Format::numberLowByte(number));
        appendByte(message, Format::numberHighByte(number));
    }

    const auto* bytes = static_cast<const uint8_t*>(record.getData());
    if (layout.encoding == Format::Encoding::packed)
        SevenBitPacking::appendPacked(message, bytes, layout.recordSize);
    else
        SevenBitPacking::appendMasked(message, bytes, layout.recordSize);
    appendEnd(message);
    return message;
}

juce::MemoryBlock SysExGenerator::makeProgramDumpRequest(int number) const
{
    return makeMessage(Format::Function::programDumpRequest,
                       {Format::numberLowByte(number), Format::numberHighByte(number)});
}

juce::MemoryBlock SysExGenerator::makeLiveSetDumpRequest() const
{
    // With no arguments, the request is the seven-byte header plus F7, eight bytes in all.
    return makeMessage(Format::Function::liveSetDumpRequest, {});
}

juce::MemoryBlock SysExGenerator::makeTuneScaleDumpRequest(int number) const
{
    return makeMessage(Format::Function::tuneScaleDumpRequest, {number});
}

juce::MemoryBlock SysExGenerator::makeTuneOctDumpRequest(int number) const
{
    return makeMessage(Format::Function::tuneOctDumpRequest, {number});
}

juce::MemoryBlock SysExGenerator::makeUserSlotDataRequest(int module, int slot) const
{
    return makeMessage(Format::Function::userSlotDataRequest, {module, slot});
}

juce::MemoryBlock SysExGenerator::makeUserSlotClearRequest(int module, int slot) const
{
    return makeMessage(Format::Function::userSlotClearRequest, {module, slot});
}

juce::MemoryBlock SysExGenerator::makeUserSlotMoveRequest(int module, int from, int to) const
{
    return makeMessage(Format::Function::userSlotMoveRequest, {module, from, to});
}

juce::MemoryBlock SysExGenerator::makeCurrentProgramDump(const juce::MemoryBlock& program) const
{
    return makeDump(Format::currentProgramDumpLayout, 0, program);
}

juce::MemoryBlock SysExGenerator::makeProgramDump(int number, const juce::MemoryBlock& program) const
{
    return makeDump(Format::programDumpLayout, number, program);
}

juce::MemoryBlock SysExGenerator::makeLiveSetDump(const juce::MemoryBlock& record) const
{
    return makeDump(Format::liveSetDumpLayout, 0, record);
}

juce::MemoryBlock SysExGenerator::makeCurrentTuneScaleDump(const juce::MemoryBlock& scale) const
{
    // The current variants send number 0x7F (currentTuningNumber) instead of a stored tuning from
    // 0 to 5.
    return makeTuneScaleDump(Format::currentTuningNumber, scale);
}

juce::MemoryBlock SysExGenerator::makeTuneScaleDump(int number, const juce::MemoryBlock& scale) const
{
    return makeDump(Format::tuneScaleDumpLayout, number, scale);
}

juce::MemoryBlock SysExGenerator::makeCurrentTuneOctDump(const juce::MemoryBlock& octave) const
{
    return makeTuneOctDump(Format::currentTuningNumber, octave);
}

juce::MemoryBlock SysExGenerator::makeTuneOctDump(int number, const juce::MemoryBlock& octave) const
{
    return makeDump(Format::tuneOctDumpLayout, number, octave);
}

juce::MemoryBlock SysExGenerator::makeUserUnitDump(int module, int slot, const juce::MemoryBlock& unit) const
{
    const auto size = (uint32_t) unit.getSize();
    // The zero-filled block keeps bytes 4 to 7 at zero, and only bytes 0 to 3 are set, least
    // significant first. A 1000-byte unit gives E8 03 00 00 00 00 00 00.
    juce::MemoryBlock block(Format::userUnitBlockPrefixSize, true);
    auto* prefix = static_cast<uint8_t*>(block.getData());
    for (int i = 0; i < 4; ++i)
        prefix[Format::userUnitLengthOffset + (std::size_t) i] = (uint8_t) (size >> (8 * i));
    block.append(unit.getData(), unit.getSize());

    auto message = makeHeader(Format::Function::userUnitDump);
    appendByte(message, module);
    appendByte(message, slot);
    // The prefix and the unit are packed as one block. 1008 bytes make 144 groups, or 1152 packed
    // bytes, so the message is 7 + 2 + 1152 + 1 = 1162 bytes.
    SevenBitPacking::appendPacked(message, static_cast<const uint8_t*>(block.getData()), block.getSize());
    appendEnd(message);
    return message;
}
} // namespace solmira::midi
