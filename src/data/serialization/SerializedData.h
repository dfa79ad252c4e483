#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** A self-describing byte block of tagged sections (see SerializedSectionDataWriter and
    SerializedSectionDataReader). It lives in memory only: it is the clipboard payload of a program
    and the way the data model takes a full copy of a record.

    A value: copying copies the bytes. Multi-byte numbers in the block are little-endian.
*/
class SerializedData
{
public:
    /** An empty block. */
    SerializedData() = default;

    /** A block holding a copy of size bytes from bytes; bytes may be null when size is 0. */
    SerializedData(const void* bytes, std::size_t size);

    const void* getData() const noexcept { return block.getData(); }
    std::size_t getSize() const noexcept { return block.getSize(); }
    bool isEmpty() const noexcept { return block.isEmpty(); }

    /** Removes every byte. */
    void clear() noexcept;

    /** The bytes as a memory block, for the clipboard and for streams that write into the block. */
    const juce::MemoryBlock& getBlock() const noexcept { return block; }
    juce::MemoryBlock& getBlock() noexcept { return block; }

private:
    juce::MemoryBlock block;
};
} // namespace solmira::data
