/*
 * Copies the bytes into a memory block and skips the copy for size 0, so null bytes are accepted
 * then.
 */
#include "data/serialization/SerializedData.h"

namespace solmira::data
{
SerializedData::SerializedData(const void* bytes, std::size_t size)
{
    if (size > 0)
        block.append(bytes, size);
}

void SerializedData::clear() noexcept
{
    block.reset();
}
} // namespace solmira::data
