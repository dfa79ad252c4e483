/*
 * Tests serialization of program, live-set, scale-tuning, octave-tuning and library records
 * through serialize and the deserializers. A block has a 32-byte header holding the type tag, the
 * total section length and the section count, followed by sections that each carry a 32-byte
 * header before their payload. Deserializers return integer outcome codes. The tests check that
 * empty, cut, corrupted or foreign-type blocks give a code without changing records, that data and
 * information sections apply in order, and how library tuning sections reach their slots. Seeded
 * helpers build edited records, and blockOf builds blocks the serializers never write.
 */
#include "data/library/LibraryData.h"
#include "data/library/LibraryDataDeserializer.h"
#include "data/library/LiveSetDataDeserializer.h"
#include "data/program/ProgramDataDeserializer.h"
#include "data/serialization/SerializedDataHeader.h"
#include "data/serialization/SerializedRecordTags.h"
#include "data/serialization/SerializedSectionDataReader.h"
#include "data/serialization/SerializedSectionDataWriter.h"
#include "data/tuning/TuningDataDeserializer.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using namespace solmira::data;
using solmira::data::SerializedData;
using solmira::data::SerializedSectionDataWriter;
using solmira::test::expectSameLibraryAndInformation;
using Tags = SerializedRecordTags;
using Layout = ProgramRecordLayout;

// The seed varies every edited field, so records built from different seeds differ.
ProgramData editedProgram(int seed)
{
    ProgramData program;
    program.setName("Edited " + juce::String(seed));
    // Taking the seed modulo 128 keeps the tuning value between 0 and 127.
    program.setTuningValue(seed % 128);
    program.information.programmer = juce::String(juce::CharPointer_UTF8("J\xc3\xb6rg ")) + juce::String(seed);
    // The line break, angle brackets and ampersand make the comment need escaping in the written
    // document.
    program.information.comment = "Line one\nline <two> & " + juce::String(seed);
    return program;
}

TuneScaleData editedScale(int seed)
{
    TuneScaleData scale;
    for (int note = 0; note < TuneScaleData::numNotes; ++note)
        scale.setEntry(note, (note + seed) % 128, (note * 97 + seed) % 16384);
    scale.information.programmer = "scale " + juce::String(seed);
    scale.information.comment = "";
    return scale;
}

TuneOctData editedOctave(int seed)
{
    TuneOctData octave;
    for (int note = 0; note < TuneOctData::numNotes; ++note)
        octave.setEntry(note, note - seed, note * 1000 + seed);
    octave.information.programmer = "octave";
    octave.information.comment = "comment " + juce::String(seed);
    return octave;
}

std::unique_ptr<LibraryData> editedLibrary()
{
    auto library = std::make_unique<LibraryData>();
    for (int i = 0; i < LibraryData::programCount; ++i)
        library->program(i) = editedProgram(i);
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
            library->liveSets().setEntry(set, entry, set * 100 + entry * 7);
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
    {
        library->tuneScale(slot) = editedScale(slot + 1);
        // The information is assigned on its own line as well, so the slot's texts match
        // editedScale whatever the record assignment carries.
        library->tuneScale(slot).information = editedScale(slot + 1).information;
        library->tuneOct(slot) = editedOctave(slot + 1);
        library->tuneOct(slot).information = editedOctave(slot + 1).information;
    }
    return library;
}

// A block written section by section, for blocks that the serializers never produce.
struct Section
{
    const char* tag;
    juce::MemoryBlock payload;
};

// The sections are written first and the header last, since the header holds their total length
// and count.
SerializedData blockOf(const char* typeTag, const std::vector<Section>& sections)
{
    SerializedData block;
    SerializedSectionDataWriter writer(block);
    for (const auto& s : sections)
        writer.writeSection(s.tag, s.payload.getData(), s.payload.getSize());
    writer.writeHeader(typeTag);
    return block;
}

juce::MemoryBlock terminated(const juce::String& document)
{
    // Appends a zero byte after the UTF-8 text, the form the line-519 check below finds a written
    // information section in.
    juce::MemoryBlock bytes(document.toRawUTF8(), document.getNumBytesAsUTF8());
    bytes.append("", 1);
    return bytes;
}

juce::MemoryBlock filled(std::size_t size, juce::uint8 value)
{
    juce::MemoryBlock bytes(size);
    bytes.fillWith(value);
    return bytes;
}

TEST(RecordSerializationTest, EveryRecordTypeSurvivesARoundTrip)
{
    const auto program = editedProgram(42);
    ProgramData programCopy;
    SerializedData block;
    ASSERT_TRUE(programCopy.deserialize(program.serialize(block)));
    EXPECT_EQ(programCopy.getRecord(), program.getRecord());
    EXPECT_EQ(programCopy.information.programmer, program.information.programmer);
    EXPECT_EQ(programCopy.information.comment, program.information.comment);

    LiveSetData liveSets;
    liveSets.setEntry(1, 3, -1);
    liveSets.setEntry(3, 7, 499);
    LiveSetData liveSetsCopy;
    ASSERT_TRUE(liveSetsCopy.deserialize(liveSets.serialize(block)));
    EXPECT_EQ(liveSetsCopy.entry(1, 3), -1);
    EXPECT_EQ(liveSetsCopy.entry(3, 7), 499);
    // Entries that were never set read back as emptyEntry.
    EXPECT_EQ(liveSetsCopy.entry(0, 0), LiveSetData::emptyEntry);

    const auto scale = editedScale(3);
    TuneScaleData scaleCopy;
    // The preset comment shows that an empty comment in the block overwrites it.
    scaleCopy.information.comment = "replaced by the empty comment";
    ASSERT_TRUE(scaleCopy.deserialize(scale.serialize(block)));
    EXPECT_EQ(scaleCopy.getRecord(), scale.getRecord());
    EXPECT_EQ(scaleCopy.information.programmer, "scale 3");
    EXPECT_EQ(scaleCopy.information.comment, "");

    const auto octave = editedOctave(5);
    TuneOctData octaveCopy;
    ASSERT_TRUE(octaveCopy.deserialize(octave.serialize(block)));
    EXPECT_EQ(octaveCopy.getRecord(), octave.getRecord());
    EXPECT_EQ(octaveCopy.information.comment, "comment 5");

    const auto library = editedLibrary();
    auto libraryCopy = std::make_unique<LibraryData>();
    ASSERT_TRUE(libraryCopy->deserialize(library->serialize(block)));
    expectSameLibraryAndInformation(*libraryCopy, *library);
}

TEST(RecordSerializationTest, TextsSurviveARoundTripExactly)
{
    // Line ends inside a text read back as LF, as any XML parser reads them; a text of blanks only
    // reads back empty, as the framework's parser drops it.
    const juce::String texts[] = {
        "",           "  padded  ",
        "two\nlines", "tab\tand\nnewline",
        "<&>\"'",     juce::String(juce::CharPointer_UTF8("\xe9\x9f\xb3\xe8\x89\xb2 \xf0\x9f\x8e\xb9"))};
    for (const auto& text : texts)
    {
        SCOPED_TRACE(text);
        ProgramData program;
        program.information.programmer = text;
        program.information.comment = "x" + text;
        ProgramData copy;
        // "old" must be replaced even when the written programmer is empty.
        copy.information.programmer = "old";
        SerializedData block;
        ASSERT_TRUE(copy.deserialize(program.serialize(block)));
        EXPECT_EQ(copy.information.programmer, text);
        EXPECT_EQ(copy.information.comment, "x" + text);
    }
}

TEST(RecordSerializationTest, SerializeReplacesTheBlockAndCountsItsSections)
{
    const auto program = editedProgram(1);
    // The block starts with stale bytes that serialize must discard.
    SerializedData block("stale", 5);
    program.serialize(block);

    const auto& bytes = block.getBlock();
    const auto* raw = static_cast<const juce::uint8*>(bytes.getData());
    // The first 8 bytes hold the type tag.
    EXPECT_EQ(juce::String(static_cast<const char*>(bytes.getData()), 8), Tags::programType);

    solmira::data::SerializedSectionDataReader reader(block);
    ASSERT_TRUE(reader.read());
    ASSERT_EQ(reader.getSections().size(), 2u);
    const auto documentLength = reader.getSections()[1].payload.getSize();
    EXPECT_EQ(reader.getSections()[0].payload.getSize(), Layout::recordSize);
    EXPECT_EQ(static_cast<const char*>(reader.getSections()[1].payload.getData())[documentLength - 1], 0);
    // The 32-bit value at offset 10 is the total length of the sections: 32 + 336 for the record
    // plus 32 + documentLength for the information. The value at offset 20 is the section count.
    EXPECT_EQ(juce::ByteOrder::littleEndianInt(raw + 10), (32 + 336) + (32 + documentLength));
    EXPECT_EQ(juce::ByteOrder::littleEndianInt(raw + 20), 2u);
    EXPECT_EQ(block.getSize(), 32 + (32 + 336) + (32 + documentLength));

    LiveSetData liveSets;
    liveSets.serialize(block);
    solmira::data::SerializedSectionDataReader liveSetReader(block);
    ASSERT_TRUE(liveSetReader.read());
    EXPECT_EQ(liveSetReader.getTypeTag(), Tags::liveSetsType);
    ASSERT_EQ(liveSetReader.getSections().size(), 1u);
    EXPECT_EQ(liveSetReader.getSections()[0].tag, Tags::liveSetsDocument);

    // The nine-character tags are stored as their first eight characters.
    editedScale(1).serialize(block);
    solmira::data::SerializedSectionDataReader scaleReader(block);
    ASSERT_TRUE(scaleReader.read());
    ASSERT_EQ(scaleReader.getSections().size(), 2u);
    // Both scale sections share this stored tag, and the 384-byte data section comes first.
    EXPECT_EQ(scaleReader.getSections()[0].tag, "blvrTunS");
    EXPECT_EQ(scaleReader.getSections()[0].payload.getSize(), 384u);
    EXPECT_EQ(scaleReader.getSections()[1].tag, "blvrTunS");
}

TEST(RecordSerializationTest, BlocksOfAnotherTypeOrUnreadableBlocksLeaveEveryRecordUntouched)
{
    SerializedData programBlock;
    editedProgram(9).serialize(programBlock);
    // The cut block lacks only its last byte.
    const SerializedData cutBlock(programBlock.getData(), programBlock.getSize() - 1);
    const SerializedData empty;

    struct Case
    {
        const char* label;
        std::function<int(const SerializedData&)> deserializeIntoEditedRecord;
        int onEmpty;
        int onCut;
        int onOtherType;
    };
    auto library = editedLibrary();
    const auto libraryBefore = std::make_unique<LibraryData>(*library);
    ProgramData program = editedProgram(1);
    LiveSetData liveSets;
    liveSets.setEntry(0, 0, 7);
    TuneScaleData scale = editedScale(2);
    TuneOctData octave = editedOctave(3);

    SerializedData scaleBlock;
    editedScale(4).serialize(scaleBlock);

    // Empty and cut blocks give 2, or 3 for live sets, and a block of another type gives 1. The
    // program case is fed the scale block because programBlock is its own type.
    const Case cases[] = {
        {"program", [&](const SerializedData& in) { return ProgramDataDeserializer(program).deserialize(in); }, 2, 2,
         1},
        {"live sets", [&](const SerializedData& in) { return LiveSetDataDeserializer(liveSets).deserialize(in); }, 3, 3,
         1},
        {"scale", [&](const SerializedData& in) { return TuneScaleDataDeserializer(scale).deserialize(in); }, 2, 2, 1},
        {"octave", [&](const SerializedData& in) { return TuneOctDataDeserializer(octave).deserialize(in); }, 2, 2, 1},
        {"library", [&](const SerializedData& in) { return LibraryDataDeserializer(*library).deserialize(in); }, 2, 2,
         1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.deserializeIntoEditedRecord(empty), c.onEmpty);
        EXPECT_EQ(c.deserializeIntoEditedRecord(cutBlock), c.onCut);
        EXPECT_EQ(c.deserializeIntoEditedRecord(std::string(c.label) == "program" ? scaleBlock : programBlock),
                  c.onOtherType);
    }

    // After all three attempts, each record still equals its edited original.
    EXPECT_EQ(program.getRecord(), editedProgram(1).getRecord());
    EXPECT_EQ(liveSets.entry(0, 0), 7);
    EXPECT_EQ(scale.getRecord(), editedScale(2).getRecord());
    EXPECT_EQ(octave.getRecord(), editedOctave(3).getRecord());
    expectSameLibraryAndInformation(*library, *libraryBefore);
}

TEST(RecordSerializationTest, ProgramDataSectionIsZeroFilledOrCutAndMissingInformationKeepsTheTexts)
{
    const auto payload = filled(400, 0x11);

    struct Case
    {
        const char* label;
        std::vector<Section> sections;
        std::size_t copied; // leading bytes equal to 0x11; the rest must be 0 (or the initial record when none)
    };
    // A short data section fills the start of the record and the rest is zeroed. A 400-byte
    // section is cut to 336 bytes. With no data section the record is reset to initial.
    const Case cases[] = {
        {"10 bytes", {{Tags::programData, filled(10, 0x11)}}, 10},
        {"400 bytes", {{Tags::programData, payload}}, 336},
        {"no data section", {{"unknown", payload}}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto program = editedProgram(5);
        ASSERT_EQ(ProgramDataDeserializer(program).deserialize(blockOf(Tags::programType, c.sections)),
                  ProgramDataDeserializer::done);
        const auto& record = program.getRecord();
        if (c.copied == 0)
        {
            EXPECT_EQ(record, Layout::initialRecord()) << "reset before the sections";
        }
        for (std::size_t i = 0; i < c.copied; ++i)
            ASSERT_EQ(record[i], 0x11) << i;
        // The c.copied > 0 condition skips the zero check when the record was only reset.
        for (std::size_t i = c.copied; c.copied > 0 && i < Layout::recordSize; ++i)
            ASSERT_EQ(record[i], 0) << i;
        // No information section is present, so the texts survive in every case.
        EXPECT_EQ(program.information.programmer, editedProgram(5).information.programmer);
        EXPECT_EQ(program.information.comment, editedProgram(5).information.comment);
    }
}

TEST(RecordSerializationTest, RejectedInformationEndsTheReadWithTheSectionsBeforeItApplied)
{
    const auto data = filled(336, 0x22);
    const auto bad = terminated("<solmira_Other><Programmer>x</Programmer></solmira_Other>");
    const auto notXml = terminated("<solmira_ProgramInformation><Programmer>");

    // Both a wrong root and unfinished XML are rejected. The data section before them is already
    // applied, shown by byte 0 being 0x22, while the texts stay unchanged.
    for (const auto* document : {&bad, &notXml})
    {
        auto program = editedProgram(6);
        EXPECT_EQ(ProgramDataDeserializer(program).deserialize(
                      blockOf(Tags::programType, {{Tags::programData, data}, {Tags::programInformation, *document}})),
                  ProgramDataDeserializer::informationRejected);
        EXPECT_EQ(program.getRecord()[0], 0x22);
        EXPECT_EQ(program.information.programmer, editedProgram(6).information.programmer);
    }

    LiveSetData liveSets;
    EXPECT_EQ(LiveSetDataDeserializer(liveSets).deserialize(blockOf(
                  Tags::liveSetsType, {{Tags::liveSetsDocument,
                                        terminated("<solmira_Liveset><Bank><Data>4</Data></Bank></solmira_Liveset>")},
                                       {Tags::liveSetsDocument, bad}})),
              LiveSetDataDeserializer::documentRejected);
    // The first live-set document is applied before the second one is rejected.
    EXPECT_EQ(liveSets.entry(0, 0), 4);

    TuneOctData octave;
    EXPECT_EQ(TuneOctDataDeserializer(octave).deserialize(
                  blockOf(Tags::tuneOctType, {{Tags::tuneOctData, filled(36, 1)}, {Tags::tuneOctInformation, bad}})),
              TuneOctDataDeserializer::informationRejected);
    // The 36-byte data section is applied up to byte 35 before the information is rejected.
    EXPECT_EQ(octave.getRecord()[35], 1);
}

TEST(RecordSerializationTest, TuningSectionsWithTheSameStoredTagAlternateDataAndInformation)
{
    const auto first = terminated("<solmira_TuneScaleInformation><Programmer>first</Programmer>"
                                  "</solmira_TuneScaleInformation>");
    const auto second = terminated("<solmira_TuneScaleInformation><Comment>second</Comment>"
                                   "</solmira_TuneScaleInformation>");

    TuneScaleData scale;
    // Data and information sections share one stored tag and are taken in turns.
    ASSERT_EQ(TuneScaleDataDeserializer(scale).deserialize(
                  blockOf(Tags::tuneScaleType, {{Tags::tuneScaleData, filled(384, 3)},
                                                {Tags::tuneScaleInformation, first},
                                                {Tags::tuneScaleData, filled(5, 4)},
                                                {Tags::tuneScaleInformation, second}})),
              TuneScaleDataDeserializer::done);
    // The 5-byte second data section overwrites bytes 0 to 4 and zeroes the rest.
    EXPECT_EQ(scale.getRecord()[4], 4) << "the second data section is applied too";
    EXPECT_EQ(scale.getRecord()[5], 0);
    // The second document has no Programmer element, so the first one's programmer text stays.
    EXPECT_EQ(scale.information.programmer, "first");
    EXPECT_EQ(scale.information.comment, "second");
}

TEST(RecordSerializationTest, LibraryTuningSectionsAreToldApartByTheirNestedType)
{
    // Octave tunings written before the scale tunings still reach the octave slots.
    SerializedData octaveBlock;
    SerializedData scaleBlock;
    editedOctave(2).serialize(octaveBlock);
    editedScale(2).serialize(scaleBlock);

    auto library = std::make_unique<LibraryData>();
    ASSERT_EQ(LibraryDataDeserializer(*library).deserialize(
                  blockOf(Tags::libraryType, {{Tags::libraryTuneOct, octaveBlock.getBlock()},
                                              {Tags::libraryTuneOct, octaveBlock.getBlock()},
                                              {Tags::libraryTuneScale, scaleBlock.getBlock()}})),
              LibraryDataDeserializer::done);
    // The octave sections fill slots 0 and 1 in order, by the type of the nested block rather than
    // by the order of sections.
    EXPECT_EQ(library->tuneOct(0).getRecord(), editedOctave(2).getRecord());
    EXPECT_EQ(library->tuneOct(1).getRecord(), editedOctave(2).getRecord());
    EXPECT_EQ(library->tuneOct(2).getRecord(), TuneOctData().getRecord());
    EXPECT_EQ(library->tuneScale(0).getRecord(), editedScale(2).getRecord());
    EXPECT_EQ(library->tuneScale(1).getRecord(), TuneScaleData().getRecord());
}

TEST(RecordSerializationTest, LibraryStopsAtTheFirstFailingNestedBlockWithItsCode)
{
    SerializedData programBlock;
    editedProgram(8).serialize(programBlock);
    const auto garbage = filled(40, 0x7f);
    // A header-only block whose type tag is neither tuning type.
    const auto foreignTuning = blockOf("blvrTunX", {}).getBlock();

    struct Case
    {
        const char* label;
        const char* tag;
        juce::MemoryBlock payload;
        int code;
    };
    // An unreadable payload under the octave tag still reports tuneScaleFailed, so slot choice
    // follows the nested block, not the section tag.
    const Case cases[] = {
        {"program", Tags::libraryProgram, garbage, LibraryDataDeserializer::programFailed},
        {"live sets", Tags::libraryLiveSets, programBlock.getBlock(), LibraryDataDeserializer::liveSetsFailed},
        {"first tuning of unknown type counts as a scale", Tags::libraryTuneScale, foreignTuning,
         LibraryDataDeserializer::tuneScaleFailed},
        {"unreadable tuning", Tags::libraryTuneOct, garbage, LibraryDataDeserializer::tuneScaleFailed},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto library = std::make_unique<LibraryData>();
        library->program(0).information.comment = "kept";
        EXPECT_EQ(LibraryDataDeserializer(*library).deserialize(
                      blockOf(Tags::libraryType, {{Tags::libraryProgram, programBlock.getBlock()},
                                                  {c.tag, c.payload},
                                                  {Tags::libraryProgram, programBlock.getBlock()}})),
                  c.code);
        // The first program section is applied before the failure, and the third is never reached.
        EXPECT_EQ(library->program(0).getRecord(), editedProgram(8).getRecord()) << "applied before the failure";
        EXPECT_EQ(library->program(1).getRecord(), Layout::initialRecord()) << "not reached after it";
    }

    // After six scale tunings, a tuning section of unknown type counts as an octave tuning.
    SerializedData scaleBlock;
    editedScale(1).serialize(scaleBlock);
    // After six scale sections, a tuning of unknown type reports tuneOctFailed.
    std::vector<Section> sections(6, Section{Tags::libraryTuneScale, scaleBlock.getBlock()});
    sections.push_back({Tags::libraryTuneOct, foreignTuning});
    auto library = std::make_unique<LibraryData>();
    EXPECT_EQ(LibraryDataDeserializer(*library).deserialize(blockOf(Tags::libraryType, sections)),
              LibraryDataDeserializer::tuneOctFailed);
}

TEST(RecordSerializationTest, LibraryProgramSectionsBeyondTheLastSlotReachNoSlot)
{
    SerializedData programBlock;
    editedProgram(3).serialize(programBlock);
    // With 500 slots, numbered 0 to 499, the 501st section has no slot. It prints its number, 500,
    // and the read still ends with done.
    std::vector<Section> sections(LibraryData::programCount + 1,
                                  Section{Tags::libraryProgram, programBlock.getBlock()});

    auto library = std::make_unique<LibraryData>();
    testing::internal::CaptureStdout();
    EXPECT_EQ(LibraryDataDeserializer(*library).deserialize(blockOf(Tags::libraryType, sections)),
              LibraryDataDeserializer::done);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Program Number Error: 500\n");
    EXPECT_EQ(library->program(499).getRecord(), editedProgram(3).getRecord());
}
} // namespace

namespace
{
TEST(RecordSerializationTest, CorruptedBlocksGiveAnOutcomeCodeAndNothingWorse)
{
    SerializedData programBlock;
    editedProgram(11).serialize(programBlock);
    SerializedData liveSetBlock;
    LiveSetData().serialize(liveSetBlock);

    // The fixed seed makes every run apply the same corruptions.
    juce::Random random(20130101); // fixed seed: the same corruptions on every run
    for (int round = 0; round < 2000; ++round)
    {
        const auto& original = round % 2 == 0 ? programBlock : liveSetBlock;
        auto bytes = original.getBlock();
        // One to four random bytes get random values, and then the block is cut to a random length
        // between 0 and its full size.
        for (int flips = 1 + random.nextInt(4); flips > 0; --flips)
            bytes[static_cast<std::size_t>(random.nextInt(static_cast<int>(bytes.getSize())))] =
                static_cast<char>(random.nextInt(256));
        bytes.setSize(static_cast<std::size_t>(random.nextInt(static_cast<int>(bytes.getSize()) + 1)));
        const SerializedData corrupted(bytes.getData(), bytes.getSize());

        SCOPED_TRACE(round);
        ProgramData program;
        LiveSetData liveSets;
        const auto programCode = ProgramDataDeserializer(program).deserialize(corrupted);
        const auto liveSetCode = LiveSetDataDeserializer(liveSets).deserialize(corrupted);
        // Whatever the damage, each deserializer must end with one of its own outcome codes.
        ASSERT_TRUE(programCode >= ProgramDataDeserializer::done &&
                    programCode <= ProgramDataDeserializer::informationRejected);
        ASSERT_TRUE(liveSetCode >= LiveSetDataDeserializer::done &&
                    liveSetCode <= LiveSetDataDeserializer::blockUnreadable);
    }
}
} // namespace
