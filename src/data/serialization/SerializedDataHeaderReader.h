#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace data
{
/** Reads one 32-byte header of a serialized block or section. */
class SerializedDataHeaderReader
{
public:
    /** The stream must outlive the reader. */
    explicit SerializedDataHeaderReader(juce::InputStream& input);

    /** Reads the header at the stream's current position and leaves the stream 32 bytes further.

        The tag is the bytes up to the first NUL, at most 8. Fails, leaving the stream where it was,
        when fewer than 32 bytes remain or the header does not give its own size as 32: fields read
        from a cut or foreign header would only steer the caller into garbage.
    */
    bool read();

    /** The fields of the last successful read. */
    const SerializedDataHeader& getHeader() const noexcept { return header; }

private:
    juce::InputStream& input;
    SerializedDataHeader header;
};
} // namespace data
