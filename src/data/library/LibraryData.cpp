/*
 * Holds the library image in fixed arrays and sends every indexed access through one range check.
 * That check maps a bad index to the spare element placed past the real slots. Assignment copies
 * element by element so that tunings keep their own texts. initialize resets each part in place,
 * and serialization passes the work to the library block serializer and deserializer.
 */
#include "data/library/LibraryData.h"

#include "data/library/LibraryDataDeserializer.h"
#include "data/library/LibraryDataSerializer.h"

#include <cstdio>

namespace solmira::data
{
namespace
{
// Returns i for 0 to count - 1. Otherwise it prints the message with the index and returns count,
// the spare's position. For example, program 500 prints "Program Number Error: 500" and yields
// array element 500, the spare.
std::size_t slotOrSpare(int i, int count, const char* errorFormat)
{
    if (i >= 0 && i < count)
        return static_cast<std::size_t>(i);
    std::printf(errorFormat, i);
    return static_cast<std::size_t>(count);
}
} // namespace

LibraryData& LibraryData::operator=(const LibraryData& other)
{
    if (this == &other)
        return *this;

    // The loops stop before the spare, so the target's spare elements are not overwritten.
    for (int i = 0; i < programCount; ++i)
        programs[static_cast<std::size_t>(i)] = other.programs[static_cast<std::size_t>(i)];
    liveSetData = other.liveSetData;
    // Tuning assignment copies the record only, so the target keeps its own texts.
    for (int i = 0; i < tuneScaleCount; ++i)
        tuneScales[static_cast<std::size_t>(i)] = other.tuneScales[static_cast<std::size_t>(i)];
    for (int i = 0; i < tuneOctCount; ++i)
        tuneOcts[static_cast<std::size_t>(i)] = other.tuneOcts[static_cast<std::size_t>(i)];
    return *this;
}

ProgramData& LibraryData::program(int i)
{
    return programs[programSlotOf(i)];
}

const ProgramData& LibraryData::program(int i) const
{
    return programs[programSlotOf(i)];
}

TuneScaleData& LibraryData::tuneScale(int i)
{
    return tuneScales[tuneScaleSlotOf(i)];
}

const TuneScaleData& LibraryData::tuneScale(int i) const
{
    return tuneScales[tuneScaleSlotOf(i)];
}

TuneOctData& LibraryData::tuneOct(int i)
{
    return tuneOcts[tuneOctSlotOf(i)];
}

const TuneOctData& LibraryData::tuneOct(int i) const
{
    return tuneOcts[tuneOctSlotOf(i)];
}

void LibraryData::initialize()
{
    for (auto& p : programs)
        p.initialize();
    liveSetData.reset();
    for (auto& t : tuneScales)
        t.initialize();
    for (auto& t : tuneOcts)
        t.initialize();
}

std::size_t LibraryData::programSlotOf(int i)
{
    return slotOrSpare(i, programCount, "Program Number Error: %d\n");
}

std::size_t LibraryData::tuneScaleSlotOf(int i)
{
    return slotOrSpare(i, tuneScaleCount, "Tune Scale Number Error: %d\n");
}

std::size_t LibraryData::tuneOctSlotOf(int i)
{
    return slotOrSpare(i, tuneOctCount, "Tune Oct Number Error: %d\n");
}

SerializedData& LibraryData::serialize(SerializedData& out) const
{
    // Clears out first, so the result holds this block alone.
    out.clear();
    LibraryDataSerializer(*this).serialize(out);
    return out;
}

bool LibraryData::deserialize(const SerializedData& in)
{
    return LibraryDataDeserializer(*this).deserialize(in) == LibraryDataDeserializer::done;
}
} // namespace solmira::data
