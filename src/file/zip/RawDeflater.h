#pragma once

#include <juce_core/juce_core.h>

#include <memory>

struct z_stream_s;

namespace solmira::file
{
/** A raw-deflate compressor (no zlib header or trailer) whose state is set up once and reset for
    each input: setting the state up costs more than compressing one of our small entries, and a
    reset state compresses exactly as a new one does. One thread at a time.
*/
class RawDeflater
{
public:
    /** Uncompressed data is fed to zlib in slices of this many bytes. */
    static constexpr size_t sliceSize = 2048;

    /** level 1 to 9. */
    explicit RawDeflater(int level);
    ~RawDeflater();

    /** Replaces output with the compressed form of the bytes; false when zlib fails. */
    bool compress(const void* data, size_t size, juce::MemoryBlock& output);

private:
    std::unique_ptr<z_stream_s> stream;
    bool ready = false;

    JUCE_DECLARE_NON_COPYABLE(RawDeflater)
};
} // namespace solmira::file
