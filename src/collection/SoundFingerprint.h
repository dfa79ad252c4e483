#pragma once

#include "data/program/ProgramRecordLayout.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace solmira::collection
{
/** What makes two programs one sound: the record with its name, category and like bytes set to 0,
    so that the same sound saved under another name, category or like mark is one sound. The
    fingerprint is a 64-bit hash of that record; sounds whose fingerprints agree are compared by
    their records as well, so that a collision of the hash never merges two sounds. */
namespace SoundFingerprint
{
using Record = data::ProgramRecordLayout::Record;

/** The record byte of the category. */
constexpr std::size_t categoryOffset = 29;

/** A record as the collection stores it: exactly its 336 bytes, else none. */
std::optional<Record> recordOf(const std::vector<std::uint8_t>& stored);

/** The record with the bytes that do not make the sound set to 0. */
Record soundOf(const Record& record);

/** The hash of soundOf(record), as SQLite stores an integer. */
std::int64_t of(const Record& record);

/** A 64-bit hash of any bytes (FNV-1a with a final mix); the collection's test of a file's
    content. */
std::int64_t hashBytes(const void* bytes, std::size_t size);
} // namespace SoundFingerprint
} // namespace solmira::collection
