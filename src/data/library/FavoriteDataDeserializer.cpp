/*
 * Reads a sectioned block and checks its type tag. It then rebuilds the live sets from each live
 * set document section, in order. The checks come before the reset, so a foreign or unreadable
 * block leaves the entries as they were.
 */
#include "data/library/FavoriteDataDeserializer.h"

#include "data/library/FavoriteDataXmlReaderWriter.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/XmlTextFormat.h"

namespace x40718_data
{
FavoriteDataDeserializer::FavoriteDataDeserializer(FavoriteData& liveSetsToFill)
    : liveSets(liveSetsToFill)
{
}

int FavoriteDataDeserializer::deserialize(const data::SerializedData& in)
{
    data::SerializedSectionDataReader reader(in);
    if (!reader.read())
        return blockUnreadable;
    if (reader.getTypeTag() != SerializedRecordTags::liveSetsType)
        return typeTagDiffers;

    // Entries that no document mentions end up empty, not left over from before.
    liveSets.reset();
    for (const auto& section : reader.getSections())
    {
        if (section.tag != SerializedRecordTags::liveSetsDocument)
            continue;
        const auto text = data::XmlTextFormat::decode(section.payload.getData(), section.payload.getSize());
        // A later document overwrites positions an earlier one set. A rejected document stops the
        // read at once and keeps the entries already written.
        if (!FavoriteDataXmlReaderWriter::readText(text, liveSets))
            return documentRejected;
    }
    return done;
}
} // namespace x40718_data
