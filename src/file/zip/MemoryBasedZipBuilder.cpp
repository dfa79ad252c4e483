#include "file/zip/MemoryBasedZipBuilder.h"

#include "file/zip/ZipFormat.h"

#include <zlib.h>

namespace file
{
namespace
{
// Uncompressed data is fed to the compressor in slices of this many bytes.
constexpr size_t sliceSize = 2048;
// Negative window bits select raw deflate, without zlib's own header and trailer.
constexpr int rawDeflateWindowBits = -15;
constexpr int deflateMemoryLevel = 8;

struct CompressedEntry
{
    juce::MemoryBlock bytes;
    juce::uint32 crc = 0;
    juce::uint16 method = ZipFormat::methodDeflated;
    juce::uint32 offset = 0;
};

bool deflateRaw(const juce::MemoryBlock& input, int level, juce::MemoryBlock& output)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, rawDeflateWindowBits, deflateMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;

    juce::MemoryOutputStream compressed(output, false);
    unsigned char buffer[sliceSize * 2];
    auto* next = static_cast<const unsigned char*>(input.getData());
    size_t remaining = input.getSize();
    bool ok = true;
    int result = Z_OK;

    while (ok && result != Z_STREAM_END)
    {
        auto slice = std::min(remaining, sliceSize);
        stream.next_in = const_cast<unsigned char*>(next);
        stream.avail_in = static_cast<uInt>(slice);
        next += slice;
        remaining -= slice;
        auto flush = remaining == 0 ? Z_FINISH : Z_NO_FLUSH;

        do
        {
            stream.next_out = buffer;
            stream.avail_out = sizeof(buffer);
            result = deflate(&stream, flush);
            if (result == Z_STREAM_ERROR)
            {
                ok = false;
                break;
            }
            compressed.write(buffer, sizeof(buffer) - stream.avail_out);
        } while (stream.avail_out == 0);

        if (flush == Z_FINISH && result != Z_STREAM_END)
            ok = false;
    }

    deflateEnd(&stream);
    compressed.flush();
    return ok;
}

juce::uint32 crcOf(const juce::MemoryBlock& data)
{
    auto crc = crc32(0L, Z_NULL, 0);
    auto* next = static_cast<const Bytef*>(data.getData());
    for (size_t done = 0; done < data.getSize(); done += sliceSize)
        crc = crc32(crc, next + done, static_cast<uInt>(std::min(sliceSize, data.getSize() - done)));
    return static_cast<juce::uint32>(crc);
}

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

void MemoryBasedZipBuilder::addEntry(const juce::String& name, const juce::MemoryBlock& bytes, int compressionLevel,
                                     const juce::String& storedPathName)
{
    auto entry = std::make_unique<DataEntry>();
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

    const auto archiveStart = output.getPosition();
    std::vector<CompressedEntry> written(entries.size());

    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& entry = *entries[i];
        auto& compressed = written[i];
        compressed.crc = crcOf(entry.data);

        if (entry.compressionLevel == 0)
        {
            compressed.method = ZipFormat::methodStored;
            compressed.bytes = entry.data;
        }
        else if (!deflateRaw(entry.data, entry.compressionLevel, compressed.bytes))
        {
            return false;
        }

        compressed.offset = static_cast<juce::uint32>(output.getPosition() - archiveStart);
        const auto name = entry.pathInArchive.toUTF8();
        const auto nameLength = std::strlen(name);

        if (!(output.writeInt(static_cast<int>(ZipFormat::localHeaderSignature)) &&
              writeCommonFields(output, compressed, entry, nameLength) && output.write(name, nameLength) &&
              output.write(compressed.bytes.getData(), compressed.bytes.getSize())))
            return false;
    }

    const auto directoryStart = output.getPosition() - archiveStart;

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

    const auto directorySize = output.getPosition() - archiveStart - directoryStart;
    const auto count = static_cast<short>(entries.size());

    return output.writeInt(static_cast<int>(ZipFormat::endRecordSignature)) && output.writeShort(0) // this disk
           && output.writeShort(0) // disk of the directory
           && output.writeShort(count) && output.writeShort(count) &&
           output.writeInt(static_cast<int>(directorySize)) && output.writeInt(static_cast<int>(directoryStart)) &&
           output.writeShort(0); // comment length
}
} // namespace file
