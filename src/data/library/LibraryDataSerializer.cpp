#include "data/library/LibraryDataSerializer.h"

#include "data/library/FavoriteDataSerializer.h"
#include "data/program/ProgramDataSerializer.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/tuning/TuneOctDataSerializer.h"
#include "data/tuning/TuneScaleDataSerializer.h"

namespace x40718_data
{
namespace
{
template <class Serializer, class Record>
void writeNestedSection(data::SerializedSectionDataWriter& writer, const char* tag, const Record& record)
{
    data::SerializedData nested;
    Serializer(record).serialize(nested);
    writer.writeSection(tag, nested);
}
} // namespace

LibraryDataSerializer::LibraryDataSerializer(const LibraryData& libraryToWrite)
    : library(libraryToWrite)
{
}

void LibraryDataSerializer::serialize(data::SerializedData& out) const
{
    using Tags = SerializedRecordTags;
    data::SerializedSectionDataWriter writer(out);

    for (int slot = 0; slot < LibraryData::programCount; ++slot)
        writeNestedSection<ProgramDataSerializer>(writer, Tags::libraryProgram, library.program(slot));
    writeNestedSection<FavoriteDataSerializer>(writer, Tags::libraryLiveSets, library.liveSets());
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
        writeNestedSection<TuneScaleDataSerializer>(writer, Tags::libraryTuneScale, library.tuneScale(slot));
    for (int slot = 0; slot < LibraryData::tuneOctCount; ++slot)
        writeNestedSection<TuneOctDataSerializer>(writer, Tags::libraryTuneOct, library.tuneOct(slot));

    writer.writeHeader(Tags::libraryType);
}
} // namespace x40718_data
