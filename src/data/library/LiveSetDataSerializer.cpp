/*
 * Builds the live set block in three steps: the live sets become document text, the text is stored
 * as one NUL-terminated section, and the type header is written last, after that only section.
 */
#include "data/library/LiveSetDataSerializer.h"

#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/serialization/XmlTextFormat.h"

namespace solmira::data
{
LiveSetDataSerializer::LiveSetDataSerializer(const LiveSetData& liveSetsToWrite)
    : liveSets(liveSetsToWrite)
{
}

void LiveSetDataSerializer::serialize(SerializedData& out) const
{
    SerializedSectionDataWriter writer(out);
    const auto document = XmlTextFormat::toTerminatedUtf8(LiveSetDataXmlReaderWriter::toText(liveSets));
    writer.writeSection(SerializedRecordTags::liveSetsDocument, document.getData(), document.getSize());
    writer.writeHeader(SerializedRecordTags::liveSetsType);
}
} // namespace solmira::data
