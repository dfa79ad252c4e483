/*
 * Builds the replies only the instrument sends, each as a complete system-exclusive block. Short
 * messages and user slot replies come from the SysExGenerator, built with the instrument's channel
 * and family code. The device inquiry and search replies are laid out by hand. makeReply makes a
 * fixed-size byte vector, zero-filled and closed with F7, and the identity's codes and version are
 * written at fixed offsets. The user slot reply takes the generator's message, trims its end byte,
 * appends the packed header and closes it again.
 */
#include "midi/emulator/InstrumentMessageBuilder.h"

#include "midi/sysex/SevenBitPacking.h"

#include <algorithm>
#include <vector>

namespace solmira::midi
{
namespace
{
namespace Format = SysExFormat;

/** The slot reply carries a zero byte before the packed header. */
constexpr std::uint8_t slotReplyFlag = 0x00;

/** A universal or search reply of size bytes that starts with start and ends with F7, zeros between. */
std::vector<std::uint8_t> makeReply(std::initializer_list<std::uint8_t> start, std::size_t size)
{
    // resize zero-fills everything after the start bytes, and back() then overwrites the last byte
    // with F7, so size must exceed the count of start bytes or the last start byte is lost.
    std::vector<std::uint8_t> reply(start);
    reply.resize(size);
    reply.back() = Format::endOfExclusive;
    return reply;
}

/** A family or member code, low byte first as the inquiry and search replies carry it. */
void putCode(std::vector<std::uint8_t>& reply, std::size_t offset, int code)
{
    // The low byte goes at offset and the high byte at offset + 1, both taken from the SysExFormat
    // helpers that the classifier also uses to compare family codes.
    reply[offset] = Format::codeLowByte(code);
    reply[offset + 1] = Format::codeHighByte(code);
}

void putVersion(std::vector<std::uint8_t>& reply, std::size_t offset,
                const InstrumentIdentity::SoftwareVersion& version)
{
    // copy does not grow the vector, so offset plus the version's length must stay inside the
    // fixed reply size set by makeReply.
    std::copy(version.begin(), version.end(), reply.begin() + static_cast<std::ptrdiff_t>(offset));
}

juce::MemoryBlock blockOf(const std::vector<std::uint8_t>& bytes)
{
    return juce::MemoryBlock(bytes.data(), bytes.size());
}
} // namespace

InstrumentMessageBuilder::InstrumentMessageBuilder(int channel, int familyCode) noexcept
    : channel(channel)
    , generator(channel, familyCode)
{
}

juce::MemoryBlock InstrumentMessageBuilder::makeShortMessage(std::uint8_t function) const
{
    // An empty argument list gives only the header, the function code and the end byte.
    return generator.makeMessage(function, {});
}

juce::MemoryBlock InstrumentMessageBuilder::makeEmptyUserSlotReply(int module, int slot) const
{
    // A reply without the zero flag and packed header is how the requester learns that the slot
    // holds nothing.
    return generator.makeMessage(Format::Function::userSlotData, {module, slot});
}

juce::MemoryBlock InstrumentMessageBuilder::makeUserSlotReply(int module, int slot,
                                                              const juce::MemoryBlock& header) const
{
    // A three-argument message, less its closing F7, must end exactly where the packed header is
    // expected to start.
    static_assert(Format::messageSize(3) - 1 == Format::userSlotHeaderOffset,
                  "the packed header follows the module, the slot and the flag");
    auto reply = generator.makeMessage(Format::Function::userSlotData, {module, slot, slotReplyFlag});
    // Drops the generator's closing F7 so that the packed header follows the flag byte directly.
    reply.setSize(reply.getSize() - 1);
    SevenBitPacking::appendPacked(reply, static_cast<const std::uint8_t*>(header.getData()), header.getSize());
    // Closes the message again after the packed header bytes.
    reply.append(&Format::endOfExclusive, 1);
    return reply;
}

juce::MemoryBlock InstrumentMessageBuilder::makeDeviceInquiryReply(const InstrumentIdentity& identity) const
{
    using namespace Format::DeviceInquiry;
    // The start bytes are F0, universal non-real-time, the global channel, then the
    // general-information sub-IDs for a reply; every byte not written below stays zero.
    auto reply = makeReply({Format::startOfExclusive, universalNonRealTime, static_cast<std::uint8_t>(channel),
                            generalInformation, Format::DeviceInquiry::reply},
                           replySize);
    reply[replyManufacturerOffset] = identity.manufacturerId;
    putCode(reply, replyFamilyOffset, identity.familyCode);
    putCode(reply, replyMemberOffset, identity.memberCode);
    putVersion(reply, replyVersionOffset, identity.softwareVersion);
    return blockOf(reply);
}

juce::MemoryBlock InstrumentMessageBuilder::makeSearchReply(const InstrumentIdentity& identity, std::uint8_t echo) const
{
    using namespace Format::DeviceSearch;
    auto reply = makeReply(
        {Format::startOfExclusive, Format::manufacturerId, searchChannel, Format::DeviceSearch::reply}, replySize);
    // The start bytes carry the fixed search channel, so the instrument's own channel goes into
    // the body.
    reply[replyChannelOffset] = static_cast<std::uint8_t>(channel);
    // The mask keeps the echoed byte a data byte, so an echo with the top bit set cannot act as a
    // status byte inside the message.
    reply[replyEchoOffset] = static_cast<std::uint8_t>(echo & Format::dataMask);
    putCode(reply, replyFamilyOffset, identity.familyCode);
    putCode(reply, replyMemberOffset, identity.memberCode);
    putVersion(reply, replyVersionOffset, identity.softwareVersion);
    return blockOf(reply);
}
} // namespace solmira::midi
