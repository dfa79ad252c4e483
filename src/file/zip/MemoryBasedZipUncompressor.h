#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace solmira::file
{
/** Reads a ZIP archive from a file into memory and inflates its entries.

    Accepts our own archives and those of other ZIP tools that use stored or deflated entries, with
    or without data descriptors. Encrypted and ZIP64 archives, and archives larger than any real
    file of ours (see the limits below), are treated as unreadable: they show no entries. The file
    is read once, on construction; nothing refers to it afterwards.
*/
class MemoryBasedZipUncompressor
{
public:
    /** Largest archive file that is read at all. */
    static constexpr juce::int64 maximumArchiveSize = 64 * 1024 * 1024;
    /** Largest inflated entry, and largest sum of all inflated entries. */
    static constexpr juce::int64 maximumEntrySize = 16 * 1024 * 1024;
    static constexpr juce::int64 maximumTotalSize = 64 * 1024 * 1024;
    static constexpr int maximumEntryCount = 10000;

    /** The text uncompressAll returns for the first entry that cannot be inflated. */
    static constexpr const char* openFailedMessage = "Failed to open the zip file for reading";

    /** Reads the file and its central directory. A file that cannot be read, is not a ZIP archive
        or breaks a limit leaves the uncompressor with no entries.
    */
    explicit MemoryBasedZipUncompressor(const juce::File& archiveFile);

    /** Inflates every entry not yet inflated into memory and checks its size and CRC. Returns an
        empty text on success, openFailedMessage for the first entry that fails; entries before it
        stay inflated.

        meanwhile, when given, runs on the calling thread while the entries are inflated on a thread
        of their own (when there are enough of them to make that worth it; else after them). It may
        read the entries inflated before this call.
    */
    juce::String uncompressAll(const std::function<void()>& meanwhile = {});

    /** Inflates the first entry named exactly name, as uncompressAll would; false when there is no
        such entry or it cannot be inflated. */
    bool uncompressEntry(const juce::String& name);

    int getNumEntries() const noexcept { return static_cast<int>(entries.size()); }

    /** The name of an entry in central directory order, or an empty text for an index outside
        0 to getNumEntries() - 1. */
    juce::String getEntryName(int index) const
    {
        return juce::isPositiveAndBelow(index, getNumEntries()) ? entries[static_cast<size_t>(index)].name
                                                                : juce::String();
    }

    /** The inflated bytes of the first entry named exactly name (case counts), or nullptr when
        there is none or it has not been inflated. Valid while the uncompressor lives.
    */
    const juce::MemoryBlock* getEntryData(const juce::String& name) const;

private:
    /** Where an entry lies in the archive and what it inflates to, from the central directory. */
    struct Location
    {
        juce::uint16 flags = 0;
        juce::uint16 method = 0;
        juce::uint32 crc = 0;
        juce::uint32 compressedSize = 0;
        juce::uint32 uncompressedSize = 0;
        juce::uint32 localHeaderOffset = 0;
    };

    struct Entry
    {
        juce::String name;
        Location location;
        juce::MemoryBlock data;
        bool inflated = false;
    };

    bool readDirectory();

    /** Inflates one entry into data and checks its size and CRC. */
    static bool inflateEntry(const juce::MemoryBlock& archive, const Location& location, juce::MemoryBlock& data);

    /** The inflated bytes of the entries at the locations, in order, ending before the first that
        cannot be inflated or fails its checks. */
    static std::vector<juce::MemoryBlock> inflateEntries(const juce::MemoryBlock& archive,
                                                         const std::vector<Location>& locations);

    /** Shared read-only with the thread that inflates the entries. */
    std::shared_ptr<const juce::MemoryBlock> archive;
    std::vector<Entry> entries;
    /** The index of the first entry of each name: a library has a thousand entries to look up. */
    std::unordered_map<juce::String, size_t> firstEntryNamed;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(MemoryBasedZipUncompressor)
};
} // namespace solmira::file
