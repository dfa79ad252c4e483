/*
 * Checks that the block parses and carries the live set type tag before changing anything. Only
 * then does it empty the live sets and read each live set document section in turn.
 */
#include "data/library/LiveSetDataDeserializer.h"

#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/XmlTextFormat.h"

namespace solmira::data
{
LiveSetDataDeserializer::LiveSetDataDeserializer(LiveSetData& liveSetsToFill)
    : liveSets(liveSetsToFill)
{
}

int LiveSetDataDeserializer::deserialize(const SerializedData& in)
{
    SerializedSectionDataReader reader(in);
    if (!reader.read())
        return blockUnreadable;
    if (reader.getTypeTag() != SerializedRecordTags::liveSetsType)
        return typeTagDiffers;

    // Resetting only after both checks leaves the live sets untouched for a wrong or unreadable
    // block. Any entry that no document supplies ends up empty.
    liveSets.reset();
    for (const auto& section : reader.getSections())
    {
        if (section.tag != SerializedRecordTags::liveSetsDocument)
            continue;
        const auto text = XmlTextFormat::decode(section.payload.getData(), section.payload.getSize());
        if (!LiveSetDataXmlReaderWriter::readText(text, liveSets))
            return documentRejected;
    }
    return done;
}
} // namespace solmira::data
