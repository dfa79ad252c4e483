/*
 * Resets a preset description and clamps its stored program count into the range that preset
 * listings use.
 */
#include "data/library/PresetInformation.h"

namespace solmira::data
{
void PresetInformation::clear()
{
    dataID.clear();
    name.clear();
    author.clear();
    date.clear();
    prefix.clear();
    copyright.clear();
    version = 0;
    numOfProg = maximumProgramCount;
}

int PresetInformation::programCount() const noexcept
{
    // A stored numOfProg of 0 or 600 both give 500.
    return numOfProg >= 1 && numOfProg <= maximumProgramCount ? numOfProg : maximumProgramCount;
}
} // namespace solmira::data
