#pragma once

#include "data/program/ParameterDescriptor.h"
#include "data/program/ParameterId.h"
#include "data/program/ProgramInformation.h"
#include "data/program/ProgramRecordLayout.h"
#include "data/serialization/Data.h"
#include "data/serialization/SerializableData.h"

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** One program: the 336-byte record exactly as the instrument stores it, and its programmer and
    comment texts.

    A value: copying copies the record and the information. The system never validates or
    recomputes the sound parameters in the record; it reads the few fields that the parameter
    tables describe and moves whole records. Message thread only, like the rest of the data model.
*/
class ProgramData : public Data, public SerializableData
{
public:
    using Record = ProgramRecordLayout::Record;

    /** A new program holds the initial program record and empty texts. */
    ProgramData();

    /** The record becomes the initial program record; the information is not changed. */
    void initialize();

    /** The name from record bytes 4 to 15. A byte with its top bit set reads as 0, and the text ends
        at the first 0 byte or after 12 characters; trailing blanks are kept.
    */
    juce::String getName() const;

    /** Stores the text in the 12 name bytes, cut after 12 characters and padded with blanks; no
        terminating zero. Characters beyond 7-bit ASCII are stored as '?', one byte each, so that the
        name reads back whole.
    */
    void setName(const juce::String& name);

    /** The stored tuning byte (offset 51), 0 to 255, in the numbering of TuningList. */
    int tuningValue() const noexcept;
    /** Stores the low 8 bits of the value in the tuning byte, unchanged otherwise. */
    void setTuningValue(int value) noexcept;
    /** The tuning index 0 to 34 of the stored tuning byte (TuningList::indexOf). */
    int tuningIndex() const noexcept;

    /** Copies the first 336 bytes when length is 336 or more; otherwise copies length bytes and
        sets the rest of the record to 0. Nothing checks the "PROG" and "PRED" marks.
    */
    void setRecord(const void* bytes, std::size_t length);
    /** Copies exactly 336 bytes into the record. */
    void copyRecord(const void* bytes);

    const Record& getRecord() const noexcept { return record; }

    /** Fills a copy of the row named by the id; false when the section is not 0 to 2 or the
        number is not a row of its table.
    */
    static bool findParameter(ParameterId id, ParameterDescriptor& descriptor);

    /** The 16-bit value of the parameter in the record; 0 when the row does not exist or does
        not end within its section.
    */
    static int parameterValue(const Record& programRecord, ParameterId id);
    /** Stores value in the bits of the parameter, leaving the other bits of its bytes as they were;
        nothing for an unknown id. */
    static void setParameterValue(Record& programRecord, ParameterId id, int value);

    /** The value of the parameter in the row's display format; empty when the row does not exist. */
    static juce::String parameterText(const Record& programRecord, ParameterId id);

    /** "---" when all four like bytes are 0, "@" otherwise. */
    static juce::String likeText(const Record& programRecord);

    /** Who made the program and a comment; not part of the record. */
    ProgramInformation information;

    /** Writes the program block (ProgramDataSerializer) into out and returns it. */
    SerializedData& serialize(SerializedData& out) const override;
    /** Rebuilds the program from the program block; true on success (see ProgramDataDeserializer). */
    bool deserialize(const SerializedData& in) override;

private:
    Record record;
};
} // namespace solmira::data
