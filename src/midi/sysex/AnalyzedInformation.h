#pragma once

#include "midi/sysex/MessageKind.h"

#include <juce_core/juce_core.h>

namespace solmira::midi
{
/** An incoming system-exclusive message as classified and unpacked by MidiMessageAnalyzer. */
class AnalyzedInformation
{
public:
    AnalyzedInformation() = default;
    AnalyzedInformation(const AnalyzedInformation&) = default;
    AnalyzedInformation(AnalyzedInformation&&) = default;
    AnalyzedInformation& operator=(const AnalyzedInformation&) = default;
    AnalyzedInformation& operator=(AnalyzedInformation&&) = default;
    virtual ~AnalyzedInformation() = default;

    /** What the message is. */
    MessageKind kind = MessageKind::Unrecognised;
    /** The program or slot number where the message carries one (0x7F: the current tuning), else 0. */
    int number = 0;
    /** The scale number of a user scale request, else 0. */
    int scaleNumber = 0;
    /** The octave number of a user octave request, else 0. */
    int octaveNumber = 0;
    /** The unpacked or masked record; for a device inquiry reply the whole message. */
    juce::MemoryBlock payload;
};
} // namespace solmira::midi
