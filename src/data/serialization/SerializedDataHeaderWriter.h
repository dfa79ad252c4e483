#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace solmira::data
{
/** Writes one 32-byte header of a serialized block or section. Used once per header. */
class SerializedDataHeaderWriter
{
public:
    /** The stream must outlive the writer. */
    SerializedDataHeaderWriter(juce::OutputStream& output, const SerializedDataHeader& header);

    /** Writes the header at the stream's current position: the tag cut to 8 characters and padded
        with NUL bytes, the header size 32, size, the reserved words, count, a reserved 0 and the
        filler 0xFF 0xFF 0xFF 0xFF. False when the stream did not take all 32 bytes.
    */
    bool write();

private:
    juce::OutputStream& output;
    SerializedDataHeader header;
};
} // namespace solmira::data
