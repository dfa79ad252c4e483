#pragma once

#include "midi/sysex/AnalyzedInformation.h"

#include <cstddef>
#include <cstdint>

namespace solmira::midi
{
/** Classifies an incoming system-exclusive message and unpacks its record.

    A plain value without threads or locks; the communication tasks make one per exchange.
    Messages of the instrument are recognised only when they carry the family code given at
    construction. Every length is checked before a byte is read, so a message of any length,
    however short, is safe to analyze.
*/
class MidiMessageAnalyzer
{
public:
    /** An analyzer for the given family code. */
    explicit MidiMessageAnalyzer(int familyCode) noexcept
        : familyCode(familyCode)
    {
    }
    virtual ~MidiMessageAnalyzer() = default;

    /** Analyzes one system-exclusive message as the port delivers it: F0 first, F7 last. */
    AnalyzedInformation analyze(const uint8_t* message, std::size_t length) const;

private:
    AnalyzedInformation analyzeInstrumentMessage(const uint8_t* message, std::size_t length) const;

    int familyCode;
};
} // namespace solmira::midi
