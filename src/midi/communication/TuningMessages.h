#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "midi/sysex/MessageKind.h"
#include "midi/sysex/SysExGenerator.h"

namespace solmira::midi
{
/** What sets the user scale and the user octave tuning apart on the wire: the dump that answers a
    request and the generator calls that build the request and the two dumps. Only the two tuning
    types have one. */
template <class Tuning> struct TuningMessages;

template <> struct TuningMessages<data::TuneScaleData>
{
    static constexpr MessageKind dump = MessageKind::TuneScaleDump;

    static juce::MemoryBlock request(const SysExGenerator& generator, int number)
    {
        return generator.makeTuneScaleDumpRequest(number);
    }

    static juce::MemoryBlock store(const SysExGenerator& generator, int number, const juce::MemoryBlock& record)
    {
        return generator.makeTuneScaleDump(number, record);
    }

    static juce::MemoryBlock current(const SysExGenerator& generator, const juce::MemoryBlock& record)
    {
        return generator.makeCurrentTuneScaleDump(record);
    }
};

template <> struct TuningMessages<data::TuneOctData>
{
    static constexpr MessageKind dump = MessageKind::TuneOctDump;

    static juce::MemoryBlock request(const SysExGenerator& generator, int number)
    {
        return generator.makeTuneOctDumpRequest(number);
    }

    static juce::MemoryBlock store(const SysExGenerator& generator, int number, const juce::MemoryBlock& record)
    {
        return generator.makeTuneOctDump(number, record);
    }

    static juce::MemoryBlock current(const SysExGenerator& generator, const juce::MemoryBlock& record)
    {
        return generator.makeCurrentTuneOctDump(record);
    }
};
} // namespace solmira::midi
