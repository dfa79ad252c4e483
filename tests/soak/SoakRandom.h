#pragma once

#include "data/library/LibraryData.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace solmira::test
{
/** The soak's one source of randomness: a generator seeded once, and the random data built from it.
    The same seed gives the same numbers and data on the same standard library. */
class SoakRandom
{
public:
    explicit SoakRandom(std::uint32_t seed)
        : engine(seed)
    {
    }

    /** A number from low to high, both included. */
    int between(int low, int high);

    /** True in percent of the calls. */
    bool chance(int percent);

    /** A library in which names, tunings and live set entries are random. */
    data::LibraryData library();

    data::ProgramData program();
    data::TuneScaleData scale();
    data::TuneOctData octave();

    /** Up to maxCount distinct program numbers in random order; sometimes none. */
    std::vector<int> selection(int maxCount);

    /** A user unit of module (its first byte), of a random size from one slot header up. */
    juce::MemoryBlock unit(int module);

    /** Shuffles items in place. */
    template <class Items> void shuffle(Items& items) { std::shuffle(items.begin(), items.end(), engine); }

private:
    juce::String name();

    std::mt19937 engine;
};
} // namespace solmira::test
