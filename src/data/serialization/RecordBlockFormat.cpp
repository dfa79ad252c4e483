/*
 * Writes a record block as a data section, an information section and a header, and reads one back
 * by sending each section to the target's callbacks. A read resets the record only after the block
 * parses and its type tag matches, so a refused block leaves the record untouched.
 */
#include "data/serialization/RecordBlockFormat.h"

#include "data/serialization/SerializedDataHeader.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/serialization/XmlTextFormat.h"

namespace solmira::data
{
RecordBlockFormat::RecordBlockFormat(const Tags& tagsToUse)
    : tags(tagsToUse)
{
}

void RecordBlockFormat::write(SerializedData& out, const void* record, std::size_t recordSize,
                              const juce::String& informationText) const
{
    SerializedSectionDataWriter writer(out);
    writer.writeSection(tags.data, record, recordSize);
    // The information section holds the document plus its terminating NUL, as toTerminatedUtf8
    // produces it.
    const auto document = XmlTextFormat::toTerminatedUtf8(informationText);
    writer.writeSection(tags.information, document.getData(), document.getSize());
    writer.writeHeader(tags.type);
}

RecordBlockFormat::Outcome RecordBlockFormat::read(const SerializedData& in, const Target& target) const
{
    SerializedSectionDataReader reader(in);
    if (!reader.read())
        return Outcome::blockUnreadable;
    // The comparison uses the stored form: the reader returns at most 8 characters, so a longer
    // type tag must be cut the same way.
    if (reader.getTypeTag() != SerializedDataHeader::storedTag(tags.type))
        return Outcome::typeTagDiffers;

    target.resetRecord();

    const auto dataTag = SerializedDataHeader::storedTag(tags.data);
    const auto informationTag = SerializedDataHeader::storedTag(tags.information);
    // With "blvrTunSD" and "blvrTunSI" both stored as "blvrTunS", each section with that tag
    // toggles between data and information, starting with data, so a third such section counts as
    // data again.
    const bool tagsShared = dataTag == informationTag;
    bool nextSharedIsData = true;

    for (const auto& section : reader.getSections())
    {
        bool isData = section.tag == dataTag;
        bool isInformation = section.tag == informationTag;
        if (tagsShared && isData)
        {
            isData = nextSharedIsData;
            isInformation = !nextSharedIsData;
            nextSharedIsData = !nextSharedIsData;
        }

        if (isData)
        {
            target.setRecord(section.payload.getData(), section.payload.getSize());
        }
        else if (isInformation)
        {
            const auto document =
                XmlTextFormat::parse(XmlTextFormat::decode(section.payload.getData(), section.payload.getSize()));
            if (document == nullptr || !target.readInformation(*document))
                return Outcome::informationRejected;
        }
    }
    return Outcome::done;
}
} // namespace solmira::data
