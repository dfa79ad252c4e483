/*
 * Writes the library as one sectioned block: 500 program sections, one live set section, then six
 * scale and six octave tuning sections, followed by the block header. The deserializer's slot
 * cursors and its write-order rule for tunings depend on this order.
 */
#include "data/library/LibraryDataSerializer.h"

#include "data/library/LiveSetDataSerializer.h"
#include "data/program/ProgramDataSerializer.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/tuning/TuningDataSerializer.h"

namespace solmira::data
{
namespace
{
// Serializes the record into a separate block first, then stores that whole block as the section's
// payload.
template <class Serializer, class Record>
void writeNestedSection(SerializedSectionDataWriter& writer, const char* tag, const Record& record)
{
    SerializedData nested;
    Serializer(record).serialize(nested);
    writer.writeSection(tag, nested);
}
} // namespace

LibraryDataSerializer::LibraryDataSerializer(const LibraryData& libraryToWrite)
    : library(libraryToWrite)
{
}

void LibraryDataSerializer::serialize(SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    SerializedSectionDataWriter writer(out);

    for (int slot = 0; slot < LibraryData::programCount; ++slot)
        writeNestedSection<ProgramDataSerializer>(writer, Tags::libraryProgram, library.program(slot));
    writeNestedSection<LiveSetDataSerializer>(writer, Tags::libraryLiveSets, library.liveSets());
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
        writeNestedSection<TuneScaleDataSerializer>(writer, Tags::libraryTuneScale, library.tuneScale(slot));
    for (int slot = 0; slot < LibraryData::tuneOctCount; ++slot)
        writeNestedSection<TuneOctDataSerializer>(writer, Tags::libraryTuneOct, library.tuneOct(slot));

    // The header is written last, after every section.
    writer.writeHeader(Tags::libraryType);
}
} // namespace solmira::data
