/*
 * Decodes the fixed fields of the 32-byte slot header into numbers and display text. Numeric
 * fields are read as little-endian 32-bit words at their offsets, and the last of them ends at
 * byte 18. The name fills the remaining 14 bytes, and versionText splits one packed word into
 * three 7-bit fields.
 */
#include "data/user/UserUnitHeader.h"

namespace solmira::data
{
namespace
{
constexpr juce::uint32 versionFieldMask = 0x7f;
constexpr juce::uint32 largestShownVersionField = 99;

juce::uint32 readUInt32(const UserUnitHeader::Bytes& header, int offset) noexcept
{
    return juce::ByteOrder::littleEndianInt(header.data() + offset);
}

juce::uint32 versionField(juce::uint32 version, int shift) noexcept
{
    const auto field = (version >> shift) & versionFieldMask;
    // The 7-bit mask allows 0 to 127; 100 to 127 all show as 99, which keeps each field within two
    // digits.
    return field >= 100 ? largestShownVersionField : field;
}
} // namespace

bool UserUnitHeader::describesUnit(const Bytes& header) noexcept
{
    // Tests the whole first 16-bit word, not only the kind bits, so a header with kind 0 but a
    // nonzero second byte still counts as a unit.
    return header[kindOffset] != 0 || header[kindOffset + 1] != 0;
}

int UserUnitHeader::kindOf(const Bytes& header) noexcept
{
    return header[kindOffset] & 0x7f;
}

juce::uint32 UserUnitHeader::apiVersionOf(const Bytes& header) noexcept
{
    return readUInt32(header, apiVersionOffset);
}

juce::uint32 UserUnitHeader::developerIdOf(const Bytes& header) noexcept
{
    return readUInt32(header, developerIdOffset);
}

juce::uint32 UserUnitHeader::unitIdOf(const Bytes& header) noexcept
{
    return readUInt32(header, unitIdOffset);
}

juce::uint32 UserUnitHeader::unitVersionOf(const Bytes& header) noexcept
{
    return readUInt32(header, unitVersionOffset);
}

juce::String UserUnitHeader::nameOf(const Bytes& header)
{
    juce::String name;
    // Stops at the first zero byte or after 14 bytes, so an unterminated name ends at the end of
    // the header.
    for (int i = nameOffset; i < nameOffset + nameLength && header[(size_t) i] != 0; ++i)
    {
        const auto c = header[(size_t) i];
        name += (juce::juce_wchar)(c < 0x80 ? c : '?'); // bytes outside ASCII never reach a text as garbage
    }
    return name;
}

juce::String UserUnitHeader::versionText(juce::uint32 version)
{
    // For example, 0x00010203 gives 1.02-3, and a minor field of 0x7f gives 1.99-3.
    return juce::String(versionField(version, 16)) + "." + juce::String(versionField(version, 8)).paddedLeft('0', 2) +
           "-" + juce::String(versionField(version, 0));
}
} // namespace solmira::data
