#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace solmira::file
{
/** Collects named entries in memory and writes them as one ZIP archive.

    Every entry gets the fixed settings of our files: version made by 20, needed 10, flags 0,
    DOS date 0x4221 and time 0, CRC and sizes in the local header, no extra fields or comments.
    Entries are written in the order they were added.
*/
class MemoryBasedZipBuilder
{
public:
    MemoryBasedZipBuilder() = default;

    /** Copies the bytes into a new entry. compressionLevel 1 to 9 deflates (method 8), 0 stores
        (method 0). The entry is named storedPathName inside the archive, or name when that is
        empty; names are stored as their UTF-8 bytes.
    */
    void addEntry(const juce::String& name, const juce::MemoryBlock& bytes, int compressionLevel,
                  const juce::String& storedPathName = {});

    /** Compresses every entry, then writes the local headers with their data, the central
        directory and the end record. Returns false, writing nothing, when an entry cannot be
        compressed, and false as soon as the stream refuses a write, which leaves a partial archive.
        Blocks the calling thread until done; the compression may use a second thread of its own.
    */
    bool writeToStream(juce::OutputStream& output) const;

    int getNumEntries() const noexcept { return static_cast<int>(entries.size()); }

    /** One entry waiting to be written. */
    class DataEntry
    {
    public:
        juce::String pathInArchive;
        juce::MemoryBlock data;
        /** 0 stores, 1 to 9 deflate. */
        int compressionLevel = 0;
    };

private:
    /** Shared with the threads that compress them; never changed once added. */
    std::vector<std::shared_ptr<const DataEntry>> entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MemoryBasedZipBuilder)
};
} // namespace solmira::file
