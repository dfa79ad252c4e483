#pragma once

#include "data/program/ProgramRecordLayout.h"

#include <cstddef>

namespace solmira::file
{
/** The library file of the earlier editor (".smrae_all"): a top-level header, then three blocks, one
    of which holds the 500 programs, each an entry with a header and the payload below. All numbers
    little-endian; tags of nine characters are stored, and matched, as their first eight.
*/
struct TonewrightLibraryLayout
{
    /** "40718AllD" as stored. */
    static constexpr const char* fileTag = "40718All";
    /** "40718PrgS" (the program block) and "40718PrgD" (a program entry) as stored. */
    static constexpr const char* programBlockTag = "40718Prg";
    static constexpr const char* programEntryTag = "40718Prg";

    static constexpr int blockCount = 3;
    static constexpr int programCount = 500;

    /** Offsets in a program entry's payload. */
    static constexpr std::size_t recordOffset = 0;
    static constexpr std::size_t recordSize = data::ProgramRecordLayout::recordSize;
    static constexpr std::size_t programmerOffset = 368;
    static constexpr std::size_t programmerSize = 24;
    static constexpr std::size_t commentOffset = 392;
    static constexpr std::size_t commentSize = 64;
    /** The payload an entry must have: the fields above and 24 unused bytes. */
    static constexpr std::size_t entryPayloadSize = 480;

    /** No real file comes near this; larger files are refused before they are read. */
    static constexpr long long maxFileSize = 16 * 1024 * 1024;
};
} // namespace solmira::file
