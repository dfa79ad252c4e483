#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>

namespace solmira::data
{
/** Where things are in the 336-byte program record, exactly as the instrument stores it.

    The record travels unchanged through files, the clipboard and system-exclusive dumps; the
    system reads only the fields named here and the rows of the parameter tables.
*/
struct ProgramRecordLayout
{
    static constexpr std::size_t recordSize = 336;
    using Record = std::array<juce::uint8, recordSize>;

    /** "PROG" at the start and "PRED" at the end; nothing checks them. */
    static constexpr std::size_t headerOffset = 0;
    static constexpr std::size_t footerOffset = 332;
    static constexpr std::size_t markLength = 4;

    /** The name: ASCII, padded with blanks, no terminating zero. */
    static constexpr std::size_t nameOffset = 4;
    static constexpr std::size_t nameLength = 12;

    /** The program's tuning, in the numbering of the tuning list (0 to 255). */
    static constexpr std::size_t tuningOffset = 51;

    /** The four like bytes; the like mark is their bitwise OR. */
    static constexpr std::size_t firstLikeOffset = 76;
    static constexpr std::size_t likeCount = 4;

    /** The record of a new or cleared program; its name reads "Init Program". */
    static const Record& initialRecord();
};
} // namespace solmira::data
