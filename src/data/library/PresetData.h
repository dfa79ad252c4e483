#pragma once

#include "data/library/PresetInformation.h"
#include "data/program/ProgramData.h"
#include "data/serialization/Data.h"

#include <array>

namespace solmira::data
{
/** One installed preset: 500 read-only programs and their description. Message thread only. */
class PresetData : public Data
{
public:
    static constexpr int programCount = 500;

    /** Initial programs and a cleared description. */
    PresetData() = default;

    /** Program i; an index outside 0 to 499 prints "Preset Program Number Error: %d\n" to
        standard output and yields the spare program, whose changes reach no slot.
    */
    ProgramData& program(int i);
    const ProgramData& program(int i) const;

    /** Every program record becomes the initial program record and the description is cleared;
        the programs' programmer and comment texts stay.
    */
    void initialize();

    PresetInformation information;

private:
    static std::size_t slotOf(int i);

    // Slots 0 to 499, then the spare.
    std::array<ProgramData, programCount + 1> programs;
};
} // namespace solmira::data
