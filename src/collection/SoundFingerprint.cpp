/*
 * Turns stored record bytes into a Record, blanks the bytes that are not part of the sound, and
 * hashes the result into a signed 64-bit value that SQLite can store. recordOf and soundOf feed
 * of(); hashBytes is also used directly as the file-content hash.
 */
#include "collection/SoundFingerprint.h"

#include <algorithm>

namespace solmira::collection
{
std::optional<SoundFingerprint::Record> SoundFingerprint::recordOf(const std::vector<std::uint8_t>& stored)
{
    Record record;
    // A blob of any other length, including an empty one, yields none rather than a truncated or
    // padded record.
    if (stored.size() != record.size())
        return std::nullopt;
    std::copy(stored.begin(), stored.end(), record.begin());
    return record;
}

SoundFingerprint::Record SoundFingerprint::soundOf(const Record& record)
{
    using Layout = data::ProgramRecordLayout;
    // Works on a copy, so the caller's record keeps its name, category and like bytes.
    auto sound = record;
    std::fill_n(sound.begin() + Layout::nameOffset, Layout::nameLength, 0);
    sound[categoryOffset] = 0;
    std::fill_n(sound.begin() + Layout::firstLikeOffset, Layout::likeCount, 0);
    return sound;
}

std::int64_t SoundFingerprint::of(const Record& record)
{
    const auto sound = soundOf(record);
    return hashBytes(sound.data(), sound.size());
}

std::int64_t SoundFingerprint::hashBytes(const void* bytes, std::size_t size)
{
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 0x100000001b3ull;
    // FNV alone spreads the last bytes poorly; a final mix lets every byte reach every bit.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 33;
    // The cast keeps all 64 bits, so hashes with the top bit set become negative integers.
    return static_cast<std::int64_t>(hash);
}
} // namespace solmira::collection
