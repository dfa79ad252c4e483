/*
 * Builds one block inside a SerializedData: the constructor notes where the block starts and
 * appends a header-sized placeholder, each writeSection appends a section header and its payload
 * while adding to a running byte total and count, and writeHeader goes back and writes the block
 * header over the placeholder. Because headerPosition is fixed at construction, the target must
 * only grow through this writer until writeHeader.
 */
#include "data/serialization/SerializedSectionDataWriter.h"

#include "data/serialization/SerializedDataHeaderWriter.h"

#include <limits>

namespace solmira::data
{
namespace
{
using Header = SerializedDataHeader;
// Passed as the append flag, it makes every stream start at the block's current end instead of
// emptying it.
constexpr bool appendToBlock = true;
} // namespace

SerializedSectionDataWriter::SerializedSectionDataWriter(SerializedData& targetToUse)
    : target(targetToUse)
    , headerPosition(targetToUse.getSize())
{
    juce::MemoryOutputStream out(target.getBlock(), appendToBlock);
    // The filler bytes only hold the place; writeHeader overwrites all headerSize of them.
    out.writeRepeatedByte(static_cast<juce::uint8>(Header::fillerByte), Header::headerSize);
}

void SerializedSectionDataWriter::writeSection(const juce::String& tag, const void* payload, std::size_t payloadSize)
{
    // A section size is a 32-bit field; no record comes near it.
    jassert(payloadSize <= std::numeric_limits<juce::uint32>::max() - Header::headerSize);

    SerializedDataHeader header;
    header.tag = tag;
    header.size = static_cast<juce::uint32>(payloadSize);
    header.count = 1;

    juce::MemoryOutputStream out(target.getBlock(), appendToBlock);
    SerializedDataHeaderWriter(out, header).write();
    // An empty section writes its header alone, so payload is never read and may be null.
    if (payloadSize > 0)
        out.write(payload, payloadSize);

    // The total counts each section's own header too: payloads of 36 and 10 bytes add 36 + 10 + 2
    // × headerSize.
    totalSize += static_cast<juce::uint32>(Header::headerSize + payloadSize);
    ++sectionCount;
}

void SerializedSectionDataWriter::writeSection(const juce::String& tag, const SerializedData& payload)
{
    writeSection(tag, payload.getData(), payload.getSize());
}

void SerializedSectionDataWriter::writeHeader(const juce::String& typeTag)
{
    SerializedDataHeader header;
    header.tag = typeTag;
    header.size = totalSize;
    header.count = sectionCount;

    juce::MemoryOutputStream out(target.getBlock(), appendToBlock);
    // The stream opens at the block's end; moving it back to headerPosition makes the header write
    // land on the placeholder.
    out.setPosition(static_cast<juce::int64>(headerPosition));
    SerializedDataHeaderWriter(out, header).write();
}
} // namespace solmira::data
