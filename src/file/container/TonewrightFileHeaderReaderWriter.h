#pragma once

#include "data/serialization/SerializedDataHeader.h"

namespace solmira::file
{
/** Reads and writes the 32-byte block header of the earlier editor's library files. It has the
    fields and reading rules of data::SerializedDataHeaderReader: the tag is kept to its first
    8 characters, a header cut short reads as far as it goes, and only a header of which not a
    single tag byte is there, or that gives its own size as other than 32, is not read.
*/
class TonewrightFileHeaderReaderWriter
{
public:
    /** Reads the header at the stream's position and leaves the stream 32 bytes further, or at its
        end; false, leaving the stream where it was, when the header cannot be read. */
    bool read(juce::InputStream& input);

    /** Writes the header fields at the stream's position; false when the stream failed. */
    bool write(juce::OutputStream& output) const;

    data::SerializedDataHeader header;
};
} // namespace solmira::file
