/*
 * Gives access to a preset's programs through slotOf, which maps any out-of-range index onto the
 * spare last slot, so callers always get a usable program.
 */
#include "data/library/PresetData.h"

#include <cstdio>

namespace solmira::data
{
ProgramData& PresetData::program(int i)
{
    return programs[slotOf(i)];
}

const ProgramData& PresetData::program(int i) const
{
    return programs[slotOf(i)];
}

void PresetData::initialize()
{
    for (auto& p : programs)
        p.initialize();
    information.clear();
}

std::size_t PresetData::slotOf(int i)
{
    if (i >= 0 && i < programCount)
        return static_cast<std::size_t>(i);
    std::printf("Preset Program Number Error: %d\n", i);
    return programCount;
}
} // namespace solmira::data
