#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace solmira::data
{
/** Reads one 32-byte header of a serialized block or section. */
class SerializedDataHeaderReader
{
public:
    /** The stream must outlive the reader. */
    explicit SerializedDataHeaderReader(juce::InputStream& input);

    /** Reads the header at the stream's current position and leaves the stream 32 bytes further,
        or at its end when fewer bytes remain.

        The tag is the bytes up to the first NUL, at most 8. A header cut short reads as far as it
        goes, the fields beyond the end being 0. Fails, leaving the stream where it was, only when
        not a single byte of the tag can be read, or when the header holds its size field and it
        is not 32 (a foreign header would steer the caller into garbage).
    */
    bool read();

    /** The fields of the last successful read. */
    const SerializedDataHeader& getHeader() const noexcept { return header; }

private:
    juce::InputStream& input;
    SerializedDataHeader header;
};
} // namespace solmira::data
