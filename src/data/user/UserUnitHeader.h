#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace solmira::data
{
/** The 32-byte slot header: the first 32 bytes of a unit binary, and what the instrument reports for
    a slot. Multi-byte numbers are little-endian.
*/
struct UserUnitHeader
{
    static constexpr int size = 32;
    using Bytes = std::array<juce::uint8, size>;

    static constexpr int kindOffset = 0; // kind in the low 7 bits; the 16-bit word is 0 for an empty slot
    static constexpr int apiVersionOffset = 2;
    static constexpr int developerIdOffset = 6;
    static constexpr int unitIdOffset = 10;
    static constexpr int unitVersionOffset = 14;
    static constexpr int nameOffset = 18;
    static constexpr int nameLength = 14;

    /** False when the first 16-bit word is 0, the mark of an empty slot. */
    static bool describesUnit(const Bytes& header) noexcept;
    static int kindOf(const Bytes& header) noexcept;
    static juce::uint32 apiVersionOf(const Bytes& header) noexcept;
    static juce::uint32 developerIdOf(const Bytes& header) noexcept;
    static juce::uint32 unitIdOf(const Bytes& header) noexcept;
    static juce::uint32 unitVersionOf(const Bytes& header) noexcept;
    /** ASCII up to the first zero byte, at most 14 characters; a byte above 127 reads as "?". */
    static juce::String nameOf(const Bytes& header);

    /** "major.minor-patch" ("%u.%02u-%u") from bits 16, 8 and 0, 7 bits each; 100 or more shows as 99. */
    static juce::String versionText(juce::uint32 version);
};
} // namespace solmira::data
