/*
 * Builds the device search request and checks whether an incoming message is a matching search
 * reply. A reply is checked by exact length, its fixed opening bytes, the family code and,
 * optionally, the member code, and then its echo byte is returned.
 */
#include "midi/sysex/DeviceSearchMessage.h"

#include "midi/sysex/SysExFormat.h"

#include <cstring>

namespace solmira::midi::DeviceSearchMessage
{
namespace
{
namespace Format = SysExFormat;

int readCode(const uint8_t* low)
{
    // The second byte is shifted 8 bits up and masked to 15 bits, then ORed with the first byte's
    // low 7 bits. For example, bytes 0x12, 0x03 give 0x0312.
    return ((low[1] << 8) & 0x7FFF) | (low[0] & Format::dataMask);
}
} // namespace

juce::MemoryBlock makeRequest(int echo)
{
    using namespace Format::DeviceSearch;
    const uint8_t bytes[] = {
        Format::startOfExclusive, Format::manufacturerId, searchChannel, request, (uint8_t) (echo & Format::dataMask),
        Format::endOfExclusive};
    return {bytes, sizeof(bytes)};
}

std::optional<int> findReplyEcho(const uint8_t* message, std::size_t length, int familyCode, int memberCode)
{
    using namespace Format::DeviceSearch;
    const uint8_t replyStart[] = {Format::startOfExclusive, Format::manufacturerId, searchChannel, reply};

    if (message == nullptr || length != replySize || std::memcmp(message, replyStart, sizeof(replyStart)) != 0)
        return std::nullopt;
    if (readCode(message + replyFamilyOffset) != familyCode)
        return std::nullopt;
    // Passing anyMemberCode accepts every member of the family.
    if (memberCode != Format::anyMemberCode && readCode(message + replyMemberOffset) != memberCode)
        return std::nullopt;
    return message[replyEchoOffset] & Format::dataMask;
}
} // namespace solmira::midi::DeviceSearchMessage
