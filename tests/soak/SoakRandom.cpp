/*
 * Builds the soak's random numbers and data from one seeded Mersenne Twister, so every draw
 * advances the same sequence and the order of calls decides what each caller gets. Names are 1 to
 * 12 printable ASCII characters. Tunings change a few random entries of a default-constructed
 * table. Libraries randomise every program name, tuning and live set entry. Units are random bytes
 * whose first byte is the module.
 */
#include "SoakRandom.h"

#include "data/library/LiveSetData.h"
#include "midi/sysex/SysExFormat.h"

#include <algorithm>
#include <numeric>

namespace solmira::test
{
using data::LibraryData;

namespace
{
constexpr int nameLength = 12;
constexpr int firstNameCharacter = ' ';
constexpr int lastNameCharacter = '~';
constexpr int maxSemitone = 127;
constexpr int maxFraction = 16383;
constexpr int tuningEntriesChanged = 4;
constexpr int largestUnitSize = 1024;
} // namespace

int SoakRandom::between(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(engine);
}

bool SoakRandom::chance(int percent)
{
    // For example, chance(25) is true for draws 0 to 24, which is 25 of the 100 values.
    return between(0, 99) < percent;
}

juce::String SoakRandom::name()
{
    juce::String text;
    const auto length = between(1, nameLength);
    for (int i = 0; i < length; ++i)
        text << juce::String::charToString((juce::juce_wchar) between(firstNameCharacter, lastNameCharacter));
    return text;
}

data::ProgramData SoakRandom::program()
{
    data::ProgramData program;
    program.setName(name());
    return program;
}

data::TuneScaleData SoakRandom::scale()
{
    data::TuneScaleData scale;
    for (int i = 0; i < tuningEntriesChanged; ++i)
        scale.setEntry(between(0, data::TuneScaleData::numNotes - 1), between(0, maxSemitone), between(0, maxFraction));
    return scale;
}

data::TuneOctData SoakRandom::octave()
{
    data::TuneOctData octave;
    for (int i = 0; i < tuningEntriesChanged; ++i)
        octave.setEntry(between(0, data::TuneOctData::numNotes - 1), between(0, maxSemitone), between(0, maxFraction));
    return octave;
}

LibraryData SoakRandom::library()
{
    LibraryData library;
    for (int i = 0; i < LibraryData::programCount; ++i)
        library.program(i).setName(name());
    for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
        library.tuneScale(k) = scale();
    for (int k = 0; k < LibraryData::tuneOctCount; ++k)
        library.tuneOct(k) = octave();
    for (int g = 0; g < data::LiveSetData::liveSetCount; ++g)
        for (int e = 0; e < data::LiveSetData::entriesPerLiveSet; ++e)
            library.liveSets().setEntry(g, e, between(0, data::LiveSetData::emptyEntry));
    return library;
}

std::vector<int> SoakRandom::selection(int maxCount)
{
    std::vector<int> all(LibraryData::programCount);
    std::iota(all.begin(), all.end(), 0);
    shuffle(all);
    // Keeps the first 0 to maxCount shuffled numbers, so no number repeats. maxCount must not
    // exceed programCount, or resize pads the list with zeros.
    all.resize((std::size_t) between(0, maxCount));
    return all;
}

juce::MemoryBlock SoakRandom::unit(int module)
{
    // At least one slot header long, so the header always fits, and at most 1024 bytes.
    juce::MemoryBlock unit((std::size_t) between((int) midi::SysExFormat::userSlotHeaderSize, largestUnitSize));
    for (std::size_t i = 0; i < unit.getSize(); ++i)
        unit[i] = (char) between(0, 255);
    // Set after the fill so the random bytes never replace the module byte.
    unit[0] = (char) module;
    return unit;
}
} // namespace solmira::test
