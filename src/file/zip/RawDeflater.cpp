/*
 * Compresses a block into raw deflate with one zlib stream. The constructor sets the stream up,
 * compress() resets it for each input, and the destructor frees it only when set-up succeeded.
 * compress() sizes the output for zlib's worst case, feeds the input in slices of sliceSize bytes,
 * and finishes the stream with the last slice.
 */
#include "file/zip/RawDeflater.h"

#include <zlib.h>

namespace solmira::file
{
namespace
{
// Negative window bits select raw deflate, without zlib's own header and trailer.
constexpr int rawDeflateWindowBits = -15;
constexpr int deflateMemoryLevel = 8;
} // namespace

RawDeflater::RawDeflater(int level)
    : stream(std::make_unique<z_stream>())
{
    // When set-up fails, ready stays false, so every compress() returns false and the destructor
    // skips deflateEnd.
    ready = deflateInit2(stream.get(), level, Z_DEFLATED, rawDeflateWindowBits, deflateMemoryLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK;
}

RawDeflater::~RawDeflater()
{
    if (ready)
        deflateEnd(stream.get());
}

bool RawDeflater::compress(const void* data, size_t size, juce::MemoryBlock& output)
{
    // A reset rather than a new init gives each call a fresh stream with the same settings.
    if (!ready || deflateReset(stream.get()) != Z_OK)
        return false;

    // Room for the worst case, so that the output never has to grow.
    output.setSize(deflateBound(stream.get(), static_cast<uLong>(size)));
    stream->next_out = static_cast<Bytef*>(output.getData());
    stream->avail_out = static_cast<uInt>(output.getSize());

    auto* next = static_cast<const Bytef*>(data);
    size_t remaining = size;
    int result = Z_OK;
    do
    {
        // Slicing keeps each avail_in within uInt: 5000 bytes go in as 2048, 2048 and 904.
        const auto slice = std::min(remaining, sliceSize);
        stream->next_in = const_cast<Bytef*>(next);
        stream->avail_in = static_cast<uInt>(slice);
        next += slice;
        remaining -= slice;
        // Z_FINISH goes only with the last slice, and an empty input takes a single pass with
        // Z_FINISH at once.
        result = deflate(stream.get(), remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
    } while (result == Z_OK && stream->avail_in == 0 && remaining > 0);

    if (result != Z_STREAM_END)
        return false;
    // total_out counts from the reset, so the block shrinks to exactly the bytes written.
    output.setSize(stream->total_out);
    return true;
}
} // namespace solmira::file
