#pragma once

#include "data/serialization/RecordBlockFormat.h"

namespace solmira::data
{
/** Rebuilds a record that travels as a record block (programs and tunings).

    On a matching type tag the record is first reset to its initial state (the texts are kept); a
    data section then fills it (zero-filled when short, cut when long) and an information section
    sets the texts it holds. Record needs initialize(), setRecord(bytes, size) and an information
    member that InformationReaderWriter::read(root, information) fills.
*/
template <class Record, class InformationReaderWriter> class RecordBlockDeserializer
{
public:
    enum Outcome
    {
        done = 0,
        typeTagDiffers = 1,
        blockUnreadable = 2,
        informationRejected = 3
    };

    /** One of Outcome. With typeTagDiffers or blockUnreadable the record is untouched; with
        informationRejected the sections before it are applied. */
    int deserialize(const SerializedData& in)
    {
        RecordBlockFormat::Target target;
        target.resetRecord = [this] { record.initialize(); };
        target.setRecord = [this](const void* bytes, std::size_t size) { record.setRecord(bytes, size); };
        target.readInformation = [this](const juce::XmlElement& root)
        { return InformationReaderWriter::read(root, record.information); };
        return static_cast<int>(format.read(in, target));
    }

protected:
    /** The record must outlive the deserializer. */
    RecordBlockDeserializer(Record& recordToFill, const RecordBlockFormat::Tags& tags)
        : record(recordToFill)
        , format(tags)
    {
    }

private:
    static_assert(static_cast<int>(RecordBlockFormat::Outcome::done) == done &&
                  static_cast<int>(RecordBlockFormat::Outcome::typeTagDiffers) == typeTagDiffers &&
                  static_cast<int>(RecordBlockFormat::Outcome::blockUnreadable) == blockUnreadable &&
                  static_cast<int>(RecordBlockFormat::Outcome::informationRejected) == informationRejected);

    Record& record;
    RecordBlockFormat format;
};
} // namespace solmira::data
