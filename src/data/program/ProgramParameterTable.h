#pragma once

#include "data/program/ParameterDescriptor.h"
#include "data/program/ParameterId.h"

#include <cstddef>

namespace solmira::data
{
/** The two parameter tables that describe the program record, and the sections they apply to.

    Section 0 is the common part (record bytes 0 to 79, header and name included), sections 1 and
    2 the main and sub timbre (bases 80 and 206), which share the timbre table. Sections 3 to 5 are
    reserved and hold no parameter. The tables are the system's whole knowledge of the sound
    parameters; bytes no row describes are carried unchanged.
*/
struct ProgramParameterTable
{
    struct Section
    {
        /** Offset of the section within the record, and its size in bytes. */
        std::size_t base;
        std::size_t size;
        /** The rows that apply to the section; nullptr for a reserved section. */
        const ParameterDescriptor* rows;
        int rowCount;
    };

    static constexpr int sectionCount = 6;
    static constexpr int commonRowCount = 50;
    static constexpr int timbreRowCount = 63;

    /** The parameters that the rest of the system reads. */
    static constexpr ParameterId timbreType{0, 19};
    static constexpr ParameterId category{0, 25};
    static constexpr ParameterId firstLike{0, 45};
    static constexpr ParameterId scaleSet{0, 49};
    static constexpr ParameterId vco1Wave{1, 4};
    static constexpr ParameterId vco2Wave{1, 10};
    static constexpr ParameterId multiType{1, 17};

    /** The section with this index, or nullptr outside 0 to sectionCount - 1. */
    static const Section* findSection(int sectionIndex) noexcept;

    /** The row named by the id, or nullptr when the section has no table or the number is not a
        row of it. */
    static const ParameterDescriptor* findRow(ParameterId id) noexcept;
};
} // namespace solmira::data
