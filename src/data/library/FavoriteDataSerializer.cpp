/*
 * Turns the live sets into one sectioned block: the live set document as a single section,
 * followed by the block header.
 */
#include "data/library/FavoriteDataSerializer.h"

#include "data/library/FavoriteDataXmlReaderWriter.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/serialization/XmlTextFormat.h"

namespace x40718_data
{
FavoriteDataSerializer::FavoriteDataSerializer(const FavoriteData& liveSetsToWrite)
    : liveSets(liveSetsToWrite)
{
}

void FavoriteDataSerializer::serialize(data::SerializedData& out) const
{
    data::SerializedSectionDataWriter writer(out);
    // The document is stored as UTF-8 with its terminating NUL as part of the section payload.
    const auto document = data::XmlTextFormat::toTerminatedUtf8(FavoriteDataXmlReaderWriter::toText(liveSets));
    writer.writeSection(SerializedRecordTags::liveSetsDocument, document.getData(), document.getSize());
    // The header is written after the section, the same order the library block serializer uses.
    writer.writeHeader(SerializedRecordTags::liveSetsType);
}
} // namespace x40718_data
