#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace x40718_file
{
/** Reads and writes the 32-byte block header of the earlier editor's library files. It has the
    fields and reading rules of data::SerializedDataHeaderReader: the tag is kept to its first
    8 characters, and a header that is cut or does not give its own size as 32 is not read.
*/
class TonewrightFileHeaderReaderWriter
{
public:
    /** Reads the header at the stream's position and leaves the stream 32 bytes further; false,
        leaving the stream where it was, when no whole header is there. */
    bool read(juce::InputStream& input);

    /** Writes the header fields at the stream's position; false when the stream failed. */
    bool write(juce::OutputStream& output) const;

    data::SerializedDataHeader header;
};
} // namespace x40718_file
