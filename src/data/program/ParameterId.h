#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** Names one row of the program parameter tables: a section and a row number.

    Packed into one 32-bit value with the section in the low 16 bits and the number in the high
    16 bits, both signed, so that 0x190000 is (0, 25) and 0x040001 is (1, 4).
*/
class ParameterId
{
public:
    constexpr ParameterId(int sectionIndex, int rowNumber) noexcept
        : section(static_cast<juce::int16>(sectionIndex))
        , number(static_cast<juce::int16>(rowNumber))
    {
    }

    static constexpr ParameterId fromPacked(juce::int32 packed) noexcept
    {
        const auto bits = static_cast<juce::uint32>(packed);
        return {static_cast<juce::int16>(bits & 0xffffu), static_cast<juce::int16>(bits >> 16)};
    }

    constexpr juce::int32 packed() const noexcept
    {
        return static_cast<juce::int32>((static_cast<juce::uint32>(static_cast<juce::uint16>(number)) << 16) |
                                        static_cast<juce::uint16>(section));
    }

    constexpr int getSection() const noexcept { return section; }
    constexpr int getNumber() const noexcept { return number; }

private:
    juce::int16 section;
    juce::int16 number;
};
} // namespace solmira::data
