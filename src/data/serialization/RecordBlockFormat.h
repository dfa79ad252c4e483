#pragma once

#include "data/serialization/SerializedData.h"

#include <functional>

namespace solmira::data
{
/** The block of a record that travels as a fixed-size data section and an information document
    section (programs and tunings).

    Written: a data section with the record, an information section with the document and one NUL,
    then the block header. Read: sections whose stored tag is not expected are skipped, and an
    expected section met twice is applied twice. When the data and information tags are equal once
    stored (nine-character tags cut to eight), such sections are told apart by write order: they
    alternate data, information, starting with data.
*/
class RecordBlockFormat
{
public:
    struct Tags
    {
        const char* type;
        const char* data;
        const char* information;
    };

    enum class Outcome
    {
        done,
        typeTagDiffers,
        blockUnreadable,
        informationRejected
    };

    /** What a read does to the record; called in this order: reset once, then per section. */
    struct Target
    {
        /** The record becomes the initial record, its texts are kept. */
        std::function<void()> resetRecord;
        /** Takes a data section's payload; the callee zero-fills a short one and cuts a long one. */
        std::function<void(const void*, std::size_t)> setRecord;
        /** Takes the parsed information document; false when it rejects the document. */
        std::function<bool(const juce::XmlElement&)> readInformation;
    };

    explicit RecordBlockFormat(const Tags& tags);

    /** Appends the block to out; informationText is the document without its terminating NUL. */
    void write(SerializedData& out, const void* record, std::size_t recordSize,
               const juce::String& informationText) const;

    /** Reads a block into the target. A differing type tag or an unreadable block leave the target
        untouched; a rejected information section ends the read with the sections before it applied.
    */
    Outcome read(const SerializedData& in, const Target& target) const;

private:
    Tags tags;
};
} // namespace solmira::data
