/*
 * Walks the sections of a library block once and sends each, by its tag, to the matching nested
 * deserializer. Programs, scale tunings and octave tunings each keep their own slot cursor. The
 * first nested failure returns its outcome at once, and sections with other tags are skipped.
 */
#include "data/library/LibraryDataDeserializer.h"

#include "data/library/LiveSetDataDeserializer.h"
#include "data/program/ProgramDataDeserializer.h"
#include "data/serialization/SerializedDataHeaderReader.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/tuning/TuningDataDeserializer.h"

namespace solmira::data
{
namespace
{
using Tags = SerializedRecordTags;

// Parses only the nested block's header to learn its type tag. An unreadable header gives an empty
// tag, which falls to the write-order rule.
juce::String nestedTypeTag(const juce::MemoryBlock& payload)
{
    juce::MemoryInputStream in(payload, false);
    SerializedDataHeaderReader header(in);
    return header.read() ? header.getHeader().tag : juce::String();
}

// Wraps the section payload as a block of its own and reports success only when the nested
// deserializer returns done.
template <class Deserializer, class Record> bool deserializeNested(const juce::MemoryBlock& payload, Record& record)
{
    const SerializedData nested(payload.getData(), payload.getSize());
    return Deserializer(record).deserialize(nested) == Deserializer::done;
}
} // namespace

LibraryDataDeserializer::LibraryDataDeserializer(LibraryData& libraryToFill)
    : library(libraryToFill)
{
}

int LibraryDataDeserializer::deserialize(const SerializedData& in)
{
    SerializedSectionDataReader reader(in);
    if (!reader.read())
        return blockUnreadable;
    if (reader.getTypeTag() != Tags::libraryType)
        return typeTagDiffers;

    library.initialize();

    // Scale and octave sections share one stored tag, so the section tag alone cannot tell them
    // apart. The assertion checks that they are the same.
    const auto tuningTag = SerializedDataHeader::storedTag(Tags::libraryTuneScale);
    jassert(tuningTag == SerializedDataHeader::storedTag(Tags::libraryTuneOct));

    int programSlot = 0;
    int tuneScaleSlot = 0;
    int tuneOctSlot = 0;
    int tuningSections = 0;

    for (const auto& section : reader.getSections())
    {
        if (section.tag == Tags::libraryProgram)
        {
            // Past slot 499 the library hands out its spare program and reports the number.
            if (!deserializeNested<ProgramDataDeserializer>(section.payload, library.program(programSlot++)))
                return programFailed;
        }
        else if (section.tag == Tags::libraryLiveSets)
        {
            if (!deserializeNested<LiveSetDataDeserializer>(section.payload, library.liveSets()))
                return liveSetsFailed;
        }
        else if (section.tag == tuningTag)
        {
            const auto nestedTag = nestedTypeTag(section.payload);
            // A known nested tag decides the kind; otherwise the first six tuning sections count
            // as scales. For example, a seventh section with an unreadable header sees
            // tuningSections equal to 6 and goes to the next octave slot.
            const bool isScale = nestedTag == Tags::tuneScaleType ||
                                 (nestedTag != Tags::tuneOctType && tuningSections < LibraryData::tuneScaleCount);
            ++tuningSections;

            if (isScale)
            {
                if (!deserializeNested<TuneScaleDataDeserializer>(section.payload, library.tuneScale(tuneScaleSlot++)))
                    return tuneScaleFailed;
            }
            else if (!deserializeNested<TuneOctDataDeserializer>(section.payload, library.tuneOct(tuneOctSlot++)))
            {
                return tuneOctFailed;
            }
        }
    }
    return done;
}
} // namespace solmira::data
