/*
 * Loads a whole archive file into one shared memory block, finds the end record by scanning back
 * from the end, and walks the central directory into a list of entries. Any breach of a limit or
 * of the format rejects the whole archive. A map from name to first index serves lookups. Entries
 * are inflated later, either all pending ones at once, possibly on a second thread while the
 * caller's meanwhile work runs, or one at a time by name. Each inflated entry is checked against
 * its declared size and CRC before its data is kept.
 */
#include "file/zip/MemoryBasedZipUncompressor.h"

#include "file/zip/TwoPartWork.h"
#include "file/zip/ZipFormat.h"

#include <zlib.h>

namespace solmira::file
{
namespace
{
// Negative window bits tell zlib to expect raw deflate data without a zlib header, as ZIP stores
// it, with a 2^15-byte window.
constexpr int rawDeflateWindowBits = -15;
/** What setting up the inflation of an entry costs, in bytes inflated in the same time. */
constexpr size_t entryWeight = 512;

// Little-endian, as ZIP stores numbers: the bytes 0x34 0x12 give 0x1234.
juce::uint16 read16(const juce::uint8* p) noexcept
{
    return static_cast<juce::uint16>(p[0] | (p[1] << 8));
}

juce::uint32 read32(const juce::uint8* p) noexcept
{
    return static_cast<juce::uint32>(p[0]) | (static_cast<juce::uint32>(p[1]) << 8) |
           (static_cast<juce::uint32>(p[2]) << 16) | (static_cast<juce::uint32>(p[3]) << 24);
}

// The output must already have the expected size. Success needs the stream to end and to fill it
// exactly: a 100-byte block that gets 90 bytes fails, and one that would get more fills up before
// the stream ends, which also fails.
bool inflateRaw(const juce::uint8* input, size_t inputSize, juce::MemoryBlock& output)
{
    z_stream stream{};
    if (inflateInit2(&stream, rawDeflateWindowBits) != Z_OK)
        return false;

    stream.next_in = const_cast<Bytef*>(input);
    stream.avail_in = static_cast<uInt>(inputSize);
    // zlib refuses a null output pointer, which an empty block has.
    Bytef unused = 0;
    stream.next_out = output.getSize() > 0 ? static_cast<Bytef*>(output.getData()) : &unused;
    stream.avail_out = static_cast<uInt>(output.getSize());

    // A single Z_FINISH call suffices because all input and the whole output buffer are given at
    // once.
    auto result = inflate(&stream, Z_FINISH);
    const bool complete = result == Z_STREAM_END && stream.total_out == output.getSize();
    // Frees zlib's state on every path once inflateInit2 has succeeded.
    inflateEnd(&stream);
    return complete;
}
} // namespace

MemoryBasedZipUncompressor::MemoryBasedZipUncompressor(const juce::File& archiveFile)
{
    auto bytes = std::make_shared<juce::MemoryBlock>();
    // The size is checked before loading, so a file over the limit is never read.
    const bool loaded =
        archiveFile.existsAsFile() && archiveFile.getSize() <= maximumArchiveSize && archiveFile.loadFileAsData(*bytes);
    // The archive is set even on failure, so later calls can dereference it.
    archive = std::move(bytes);
    if (!loaded || !readDirectory())
    {
        // Discards a partly read directory, so a rejected archive shows no entries.
        entries.clear();
        return;
    }
    // emplace keeps an existing key, so for duplicate names the map holds the first index.
    for (size_t i = 0; i < entries.size(); ++i)
        firstEntryNamed.emplace(entries[i].name, i);
}

bool MemoryBasedZipUncompressor::readDirectory()
{
    const auto* bytes = static_cast<const juce::uint8*>(archive->getData());
    const auto size = static_cast<juce::int64>(archive->getSize());
    if (size < ZipFormat::endRecordSize)
        return false;

    juce::int64 endRecord = -1;
    // The end record must start within maximumEndRecordDistance of the end. Scanning downward from
    // the last possible start finds the signature nearest the end.
    const auto lowest = std::max<juce::int64>(0, size - ZipFormat::maximumEndRecordDistance);
    for (auto pos = size - ZipFormat::endRecordSize; pos >= lowest; --pos)
    {
        if (read32(bytes + pos) == ZipFormat::endRecordSignature)
        {
            endRecord = pos;
            break;
        }
    }
    if (endRecord < 0)
        return false;

    const auto* end = bytes + endRecord;
    const auto count = read16(end + ZipFormat::endTotalEntries);
    const auto directorySize = read32(end + ZipFormat::endDirectorySize);
    const auto directoryOffset = read32(end + ZipFormat::endDirectoryOffset);

    // Rejects multi-disk archives, ZIP64 markers, counts over the limit or disagreeing with each
    // other, and a directory that overlaps the end record.
    if (read16(end + ZipFormat::endDiskNumber) != 0 || read16(end + ZipFormat::endDirectoryDisk) != 0 ||
        count == ZipFormat::zip64Marker16 || directoryOffset == ZipFormat::zip64Marker32 || count > maximumEntryCount ||
        read16(end + ZipFormat::endEntriesOnDisk) != count ||
        static_cast<juce::int64>(directoryOffset) + directorySize > endRecord)
        return false;

    juce::int64 pos = directoryOffset;
    juce::int64 totalSize = 0;

    for (int i = 0; i < count; ++i)
    {
        // Each fixed header is bounds-checked before any of its fields is read.
        if (pos + ZipFormat::centralHeaderSize > endRecord || read32(bytes + pos) != ZipFormat::centralHeaderSignature)
            return false;

        const auto* header = bytes + pos;
        Entry entry;
        entry.location.flags = read16(header + ZipFormat::centralFlags);
        entry.location.method = read16(header + ZipFormat::centralMethod);
        entry.location.crc = read32(header + ZipFormat::centralCrc);
        entry.location.compressedSize = read32(header + ZipFormat::centralCompressedSize);
        entry.location.uncompressedSize = read32(header + ZipFormat::centralUncompressedSize);
        entry.location.localHeaderOffset = read32(header + ZipFormat::centralLocalHeaderOffset);
        const auto nameLength = read16(header + ZipFormat::centralNameLength);
        const auto variableLength = nameLength + read16(header + ZipFormat::centralExtraLength) +
                                    read16(header + ZipFormat::centralCommentLength);

        // The name, extra field and comment must also end before the end record.
        if (pos + ZipFormat::centralHeaderSize + variableLength > endRecord)
            return false;

        const bool zip64 = read16(header + ZipFormat::centralVersionNeeded) >= ZipFormat::firstZip64Version ||
                           entry.location.compressedSize == ZipFormat::zip64Marker32 ||
                           entry.location.uncompressedSize == ZipFormat::zip64Marker32 ||
                           entry.location.localHeaderOffset == ZipFormat::zip64Marker32 ||
                           read16(header + ZipFormat::centralDiskStart) == ZipFormat::zip64Marker16;
        const bool encrypted =
            (entry.location.flags & (ZipFormat::flagEncrypted | ZipFormat::flagStrongEncryption)) != 0;
        // Sums the declared sizes, so the total limit is enforced before anything is inflated.
        totalSize += entry.location.uncompressedSize;

        if (zip64 || encrypted || entry.location.uncompressedSize > maximumEntrySize || totalSize > maximumTotalSize)
            return false;

        entry.name =
            juce::String::fromUTF8(reinterpret_cast<const char*>(header + ZipFormat::centralHeaderSize), nameLength);
        entries.push_back(std::move(entry));
        // Moves past the fixed part and the variable part to the next header.
        pos += ZipFormat::centralHeaderSize + variableLength;
    }
    return true;
}

// Static and given the archive explicitly, so it can run on another thread without touching
// members. It stops at the first failure, so the result holds only the leading successes.
std::vector<juce::MemoryBlock> MemoryBasedZipUncompressor::inflateEntries(const juce::MemoryBlock& archive,
                                                                          const std::vector<Location>& locations)
{
    std::vector<juce::MemoryBlock> inflated;
    for (const auto& location : locations)
    {
        juce::MemoryBlock data;
        if (!inflateEntry(archive, location, data))
            break;
        inflated.push_back(std::move(data));
    }
    return inflated;
}

bool MemoryBasedZipUncompressor::inflateEntry(const juce::MemoryBlock& archive, const Location& location,
                                              juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const juce::uint8*>(archive.getData());
    const auto size = static_cast<juce::int64>(archive.getSize());
    const juce::int64 local = location.localHeaderOffset;

    if (local + ZipFormat::localHeaderSize > size || read32(bytes + local) != ZipFormat::localHeaderSignature)
        return false;

    // Sizes and CRC come from the central directory, which holds them also for entries whose local
    // header leaves them to a data descriptor after the data.
    const auto dataStart = local + ZipFormat::localHeaderSize + read16(bytes + local + ZipFormat::localNameLength) +
                           read16(bytes + local + ZipFormat::localExtraLength);
    if (dataStart + location.compressedSize > size)
        return false;

    // Sized to the declared uncompressed size. Both the stored copy and inflateRaw must fill
    // exactly this.
    data.setSize(location.uncompressedSize);
    const auto* compressed = bytes + dataStart;

    if (location.method == ZipFormat::methodStored)
    {
        // A stored entry is copied as is, so both sizes must agree.
        if (location.compressedSize != location.uncompressedSize)
            return false;
        data.copyFrom(compressed, 0, location.uncompressedSize);
    }
    else if (location.method != ZipFormat::methodDeflated || !inflateRaw(compressed, location.compressedSize, data))
    {
        return false;
    }

    const auto crc =
        crc32(crc32(0L, Z_NULL, 0), static_cast<const Bytef*>(data.getData()), static_cast<uInt>(data.getSize()));
    // The entry is accepted only when the CRC of the output matches the one in the central
    // directory.
    return static_cast<juce::uint32>(crc) == location.crc;
}

juce::String MemoryBasedZipUncompressor::uncompressAll(const std::function<void()>& meanwhile)
{
    std::vector<size_t> pending;
    std::vector<Location> locations;
    size_t totalWeight = 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // Entries inflated earlier, for example by uncompressEntry, are skipped. pending maps each
        // result back to its entry index.
        if (entries[i].inflated)
            continue;
        pending.push_back(i);
        locations.push_back(entries[i].location);
        // For example, three entries of 1,000 bytes weigh 4,536.
        totalWeight += entries[i].location.uncompressedSize + entryWeight;
    }

    std::vector<juce::MemoryBlock> inflated;
    // Sharing happens only when there is meanwhile work to overlap with the inflation.
    if (meanwhile && TwoPartWork::isWorthSharing(totalWeight))
    {
        auto parts = TwoPartWork::run<std::vector<juce::MemoryBlock>, bool>(
            [sharedArchive = archive, locations] { return inflateEntries(*sharedArchive, locations); },
            [&meanwhile]
            {
                meanwhile();
                return true;
            });
        // When run gives no result, nothing is stored and the returned text reports a failure.
        if (parts)
            inflated = std::move(parts->first);
    }
    else
    {
        inflated = inflateEntries(*archive, locations);
        if (meanwhile)
            meanwhile();
    }

    // Stores the leading successes, so entries before a failure stay inflated.
    for (size_t i = 0; i < inflated.size(); ++i)
    {
        entries[pending[i]].data = std::move(inflated[i]);
        entries[pending[i]].inflated = true;
    }
    // The sizes match only when every pending entry passed its checks.
    return inflated.size() == pending.size() ? juce::String() : juce::String(openFailedMessage);
}

bool MemoryBasedZipUncompressor::uncompressEntry(const juce::String& name)
{
    const auto found = firstEntryNamed.find(name);
    if (found == firstEntryNamed.end())
        return false;
    auto& entry = entries[found->second];
    if (!entry.inflated)
        entry.inflated = inflateEntry(*archive, entry.location, entry.data);
    // Drops partial output, so getEntryData gives nullptr for a failed entry.
    if (!entry.inflated)
        entry.data.reset();
    return entry.inflated;
}

const juce::MemoryBlock* MemoryBasedZipUncompressor::getEntryData(const juce::String& name) const
{
    const auto found = firstEntryNamed.find(name);
    if (found == firstEntryNamed.end())
        return nullptr;
    const auto& entry = entries[found->second];
    // An entry that has not been inflated reads as absent.
    return entry.inflated ? &entry.data : nullptr;
}
} // namespace solmira::file
