/*
 * Reads and writes one 3-byte tuning entry: the fraction is split over two 7-bit bytes, and the
 * shown cent value and its negative flag both come from one rounded cent figure, so they always
 * agree.
 */
#include "data/tuning/TuningNote.h"

namespace solmira::data
{
namespace
{
constexpr int sevenBits = 0x7f;
constexpr int centsPerSemitone = 100;
constexpr int negativeFromCent = 50;

/** The rounded cent value of an entry, 0 to 100. */
int roundedCentOf(const juce::uint8* entry) noexcept
{
    // Rounds F to whole cents: F = 8192 gives (819200 + 8192) / 16384 = 50, shown as -50; F =
    // 16383 gives 100, shown as 0 with the flag set.
    return (TuningNote::fractionOf(entry) * centsPerSemitone + TuningNote::fractionUnitsPerSemitone / 2) /
           TuningNote::fractionUnitsPerSemitone;
}
} // namespace

int TuningNote::fractionOf(const juce::uint8* entry) noexcept
{
    return ((entry[fractionHighOffset] & sevenBits) << 7) | (entry[fractionLowOffset] & sevenBits);
}

bool TuningNote::isCentNegative(const juce::uint8* entry) noexcept
{
    return roundedCentOf(entry) >= negativeFromCent;
}

int TuningNote::centOf(const juce::uint8* entry) noexcept
{
    const auto cent = roundedCentOf(entry);
    return cent < negativeFromCent ? cent : cent - centsPerSemitone;
}

void TuningNote::setCent(juce::uint8* entry, int cent) noexcept
{
    cent = juce::jlimit(minCent, maxCent, cent);
    if (cent < 0)
        cent += centsPerSemitone;

    // A negative cent value is stored as the fraction above the lower semitone: -25 becomes 75,
    // and (1228800 + 50) / 100 gives F = 12288, which reads back as 75, shown as -25.
    const auto fraction = juce::jlimit(0, maxFraction, (cent * fractionUnitsPerSemitone + 50) / centsPerSemitone);
    entry[fractionHighOffset] = (juce::uint8)((fraction >> 7) & sevenBits);
    entry[fractionLowOffset] = (juce::uint8)(fraction & sevenBits);
}

void TuningNote::write(juce::uint8* entry, int semitone, int fraction) noexcept
{
    fraction = juce::jlimit(0, maxFraction, fraction);
    // The semitone is masked, not clamped, so a value above 127 wraps: 130 is stored as 2.
    entry[semitoneOffset] = (juce::uint8)(semitone & sevenBits);
    entry[fractionHighOffset] = (juce::uint8)((fraction >> 7) & sevenBits);
    entry[fractionLowOffset] = (juce::uint8)(fraction & sevenBits);
}
} // namespace solmira::data
