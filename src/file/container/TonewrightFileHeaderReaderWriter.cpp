/*
 * Reads a block header into the public header field and writes it back, through the shared
 * serialized-header reader and writer.
 */
#include "file/container/TonewrightFileHeaderReaderWriter.h"

#include "data/serialization/SerializedDataHeaderReader.h"
#include "data/serialization/SerializedDataHeaderWriter.h"

namespace solmira::file
{
bool TonewrightFileHeaderReaderWriter::read(juce::InputStream& input)
{
    data::SerializedDataHeaderReader reader(input);
    if (!reader.read())
        return false;
    // Copied only on success, so a failed read keeps the old fields.
    header = reader.getHeader();
    return true;
}

bool TonewrightFileHeaderReaderWriter::write(juce::OutputStream& output) const
{
    return data::SerializedDataHeaderWriter(output, header).write();
}
} // namespace solmira::file
