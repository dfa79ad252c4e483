/*
 * Builds a ZIP archive in two phases. First every added entry is given its CRC and is deflated or
 * stored, on one thread or split across two through TwoPartWork when the total weight makes that
 * worthwhile. Then the local headers with their data, the central directory and the end record are
 * written to the stream. All offsets are measured from the stream position where writing began.
 * Entries are held through shared pointers to const data, so the compressing threads only ever
 * read them.
 */
#include "file/zip/MemoryBasedZipBuilder.h"

#include "file/zip/RawDeflater.h"
#include "file/zip/TwoPartWork.h"
#include "file/zip/ZipFormat.h"

#include <iterator>
#include <map>
#include <numeric>

#include <zlib.h>

namespace solmira::file
{
namespace
{
using Entries = std::vector<std::shared_ptr<const MemoryBasedZipBuilder::DataEntry>>;

// One entry's output: the bytes as written, the CRC of the uncompressed data, the method, and the
// local header's offset, which is filled in only while writing.
struct CompressedEntry
{
    juce::MemoryBlock bytes;
    juce::uint32 crc = 0;
    juce::uint16 method = ZipFormat::methodDeflated;
    juce::uint32 offset = 0;
};

using CompressedEntries = std::optional<std::vector<CompressedEntry>>;

/** What an entry costs beyond its bytes, in bytes compressed in the same time: zlib clears its
    64 KB hash table and builds its code trees for every entry, however small (measured: about as
    long as compressing 2,400 bytes of a table of contents). */
constexpr size_t entryWeight = 2400;

// Compresses entries [begin, end) with compressors of its own; nothing when one fails.
CompressedEntries compressEntries(const Entries& entries, size_t begin, size_t end)
{
    // Each call has its own map, so the two halves never share a compressor. Within a call, a
    // level's compressor is made on first use and reused for later entries of that level.
    std::map<int, std::unique_ptr<RawDeflater>> deflaters; // by level
    std::vector<CompressedEntry> compressed(end - begin);
    for (size_t i = begin; i < end; ++i)
    {
        const auto& entry = *entries[i];
        auto& result = compressed[i - begin];
        // The CRC covers the uncompressed bytes. crc32(0, Z_NULL, 0) supplies zlib's initial
        // value.
        result.crc =
            static_cast<juce::uint32>(crc32(crc32(0L, Z_NULL, 0), static_cast<const Bytef*>(entry.data.getData()),
                                            static_cast<uInt>(entry.data.getSize())));

        // A stored entry's written size equals its data size.
        if (entry.compressionLevel == 0)
        {
            result.method = ZipFormat::methodStored;
            result.bytes = entry.data;
            continue;
        }
        auto& deflater = deflaters[entry.compressionLevel];
        if (deflater == nullptr)
            deflater = std::make_unique<RawDeflater>(entry.compressionLevel);
        // One failed entry discards the whole range.
        if (!deflater->compress(entry.data.getData(), entry.data.getSize(), result.bytes))
            return std::nullopt;
    }
    return compressed;
}

// Writing a library is mostly compressing its thousand entries: when there is enough of it, the
// work is shared between two cores.
CompressedEntries compressAll(const Entries& entries)
{
    // For example, a 100-byte entry weighs 2,500, so a thousand of them weigh 2,500,000.
    std::vector<size_t> weights;
    for (const auto& entry : entries)
        weights.push_back(entry->data.getSize() + entryWeight);
    if (!TwoPartWork::isWorthSharing(std::accumulate(weights.begin(), weights.end(), size_t{0})))
        return compressEntries(entries, 0, entries.size());

    // Entries before the split go to the first part and the rest go to the second.
    const auto split = TwoPartWork::splitPoint(weights);
    auto parts = TwoPartWork::run<CompressedEntries, CompressedEntries>(
        [entries, split] { return compressEntries(entries, 0, split); },
        [&entries, split] { return compressEntries(entries, split, entries.size()); });
    // Nothing is returned when the sharing gives no result or when either half failed.
    if (!parts || !parts->first || !parts->second)
        return std::nullopt;

    // The first half is followed by the second, so index i of the result still matches entries[i].
    auto all = std::move(*parts->first);
    std::move(parts->second->begin(), parts->second->end(), std::back_inserter(all));
    return all;
}

// These are the fields that the local header and the central directory header share, in the same
// order. The && chain stops at the first write the stream refuses.
bool writeCommonFields(juce::OutputStream& out, const CompressedEntry& compressed,
                       const MemoryBasedZipBuilder::DataEntry& entry, size_t nameLength)
{
    return out.writeShort(static_cast<short>(ZipFormat::versionNeeded)) &&
           out.writeShort(static_cast<short>(ZipFormat::flagsWritten)) &&
           out.writeShort(static_cast<short>(compressed.method)) &&
           out.writeShort(static_cast<short>(ZipFormat::dosTime)) &&
           out.writeShort(static_cast<short>(ZipFormat::dosDate)) && out.writeInt(static_cast<int>(compressed.crc)) &&
           out.writeInt(static_cast<int>(compressed.bytes.getSize())) &&
           out.writeInt(static_cast<int>(entry.data.getSize())) && out.writeShort(static_cast<short>(nameLength)) &&
           out.writeShort(0); // extra field length
}
} // namespace

// The level is clamped, so 12 becomes 9 (deflate) and -3 becomes 0 (stored).
void MemoryBasedZipBuilder::addEntry(const juce::String& name, const juce::MemoryBlock& bytes, int compressionLevel,
                                     const juce::String& storedPathName)
{
    auto entry = std::make_shared<DataEntry>();
    entry->pathInArchive = storedPathName.isEmpty() ? name : storedPathName;
    entry->data = bytes;
    entry->compressionLevel = juce::jlimit(0, 9, compressionLevel);
    entries.push_back(std::move(entry));
}

bool MemoryBasedZipBuilder::writeToStream(juce::OutputStream& output) const
{
    // The end record counts entries in 16 bits; more would need ZIP64, which we never write.
    if (entries.size() >= ZipFormat::zip64Marker16)
        return false;

    // All compression finishes before the first byte is written, so a failure here leaves the
    // stream untouched.
    auto compressedEntries = compressAll(entries);
    if (!compressedEntries)
        return false;
    auto& written = *compressedEntries;
    // Every offset written to the archive is relative to this position, so an archive written
    // after other data in the stream still points inside itself.
    const auto archiveStart = output.getPosition();

    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& entry = *entries[i];
        auto& compressed = written[i];
        // Recorded now so that the central directory written below can point back at this header.
        compressed.offset = static_cast<juce::uint32>(output.getPosition() - archiveStart);
        const auto name = entry.pathInArchive.toUTF8();
        // strlen counts UTF-8 bytes, not characters: "é" counts 2, which is what the name length
        // field needs.
        const auto nameLength = std::strlen(name);

        if (!(output.writeInt(static_cast<int>(ZipFormat::localHeaderSignature)) &&
              writeCommonFields(output, compressed, entry, nameLength) && output.write(name, nameLength) &&
              output.write(compressed.bytes.getData(), compressed.bytes.getSize())))
            return false;
    }

    const auto directoryStart = output.getPosition() - archiveStart;

    // The central directory lists the entries in the same order and reuses each entry's CRC,
    // sizes, method and offset.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto name = entries[i]->pathInArchive.toUTF8();
        const auto nameLength = std::strlen(name);

        if (!(output.writeInt(static_cast<int>(ZipFormat::centralHeaderSignature)) &&
              output.writeShort(static_cast<short>(ZipFormat::versionMadeBy)) &&
              writeCommonFields(output, written[i], *entries[i], nameLength) && output.writeShort(0) // comment length
              && output.writeShort(0) // disk number start
              && output.writeShort(0) // internal attributes
              && output.writeInt(0)   // external attributes
              && output.writeInt(static_cast<int>(written[i].offset)) && output.write(name, nameLength)))
            return false;
    }

    // The directory size is the number of bytes the second loop wrote.
    const auto directorySize = output.getPosition() - archiveStart - directoryStart;
    // The count fits because of the entry limit checked at the start.
    const auto count = static_cast<short>(entries.size());

    // The entries on this disk and the total entries are both the full count, since an archive
    // spans a single disk.
    return output.writeInt(static_cast<int>(ZipFormat::endRecordSignature)) && output.writeShort(0) // this disk
           && output.writeShort(0) // disk of the directory
           && output.writeShort(count) && output.writeShort(count) &&
           output.writeInt(static_cast<int>(directorySize)) && output.writeInt(static_cast<int>(directoryStart)) &&
           output.writeShort(0); // comment length
}
} // namespace solmira::file
