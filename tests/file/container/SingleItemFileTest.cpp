/*
 * Round-trip tests for the single-item containers (program, tune scale, tune octave) and for
 * preset files. Each writer's output is read back by its matching reader and compared record by
 * record along with its texts. The table of contents inside the zip is compared with fixture
 * files. The tests also check four reader rules. A reader takes the first item of its kind from
 * any container. It returns a "missing" code and leaves its target untouched when the item is
 * absent. Sibling-product files load, but foreign ones are refused. A preset reader resets its
 * programs before it finds the preset information missing.
 */
#include "data/library/LibraryData.h"
#include "file/FileErrorCodes.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileReader.h"
#include "file/container/PresetFileWriter.h"
#include "file/container/SingleItemFileReader.h"
#include "file/container/SingleItemFileWriter.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <gtest/gtest.h>

namespace
{
using namespace solmira::file;
using solmira::data::ProgramData;
using solmira::data::ProgramRecordLayout;
using solmira::data::TuneOctData;
using solmira::data::TuneScaleData;

// The fixture folder is named by a macro, so the tests read fixtures from wherever that path
// points.
const juce::File fixtures{SOLMIRA_TEST_FIXTURES};

class SingleItemFileTest : public ::testing::Test
{
protected:
    void SetUp() override { folder.getFile().createDirectory(); }
    void TearDown() override { folder.getFile().deleteRecursively(); }

    juce::File fileNamed(const char* name) const { return folder.getFile().getChildFile(name); }

    // Unzips the container in memory and returns the text of FileInformation.xml, or an empty
    // string when there is no such entry. An empty string from uncompressAll means no error.
    static juce::String tableOfContents(const juce::File& container)
    {
        solmira::file::MemoryBasedZipUncompressor archive(container);
        EXPECT_EQ(archive.uncompressAll(), "");
        const auto* entry = archive.getEntryData("FileInformation.xml");
        return entry != nullptr ? entry->toString() : juce::String();
    }

    juce::TemporaryFile folder;
};

TEST_F(SingleItemFileTest, ProgramAndTuningsComeBackWithTheirTextsAndListThemselvesAsStored)
{
    ProgramData program;
    program.setName("Saved Sound");
    program.setTuningValue(0x42);
    program.information.programmer = "Ana";
    // The comment mixes non-ASCII characters with XML special characters so the round trip covers
    // escaping as well as UTF-8.
    program.information.comment = juce::String::fromUTF8("für <Live> & \xe9\x9f\xb3");
    ASSERT_EQ(ProgramFileWriter(program).write(fileNamed("one.smraprog")), WriteError::noError);

    ProgramData slot;
    ASSERT_EQ(ProgramFileReader(slot).read(fileNamed("one.smraprog")), ReadError::noError);
    EXPECT_EQ(slot.getRecord(), program.getRecord());
    EXPECT_EQ(slot.information.programmer, "Ana");
    EXPECT_EQ(slot.information.comment, program.information.comment);
    // Compared byte for byte with a fixture, so any change to how a program file lists its items
    // fails here.
    EXPECT_EQ(tableOfContents(fileNamed("one.smraprog")),
              fixtures.getChildFile("good/container/program-file-table-of-contents.xml").loadFileAsString());

    TuneScaleData scale;
    // One entry changed from the default so that equal records prove the entry survived the round
    // trip.
    scale.setEntry(60, 61, 8000);
    scale.information.programmer = "Scale Maker";
    ASSERT_EQ(TuneScaleFileWriter(scale).write(fileNamed("s.smratuns")), WriteError::noError);
    TuneScaleData loadedScale;
    ASSERT_EQ(TuneScaleFileReader(loadedScale).read(fileNamed("s.smratuns")), ReadError::noError);
    EXPECT_EQ(loadedScale.getRecord(), scale.getRecord());
    EXPECT_EQ(loadedScale.information.programmer, "Scale Maker");
    EXPECT_EQ(tableOfContents(fileNamed("s.smratuns")),
              fixtures.getChildFile("good/container/scale-file-table-of-contents.xml").loadFileAsString());

    TuneOctData octave;
    octave.setEntry(11, -3, 16383);
    octave.information.comment = "bent";
    ASSERT_EQ(TuneOctFileWriter(octave).write(fileNamed("o.smratuno")), WriteError::noError);
    TuneOctData loadedOctave;
    ASSERT_EQ(TuneOctFileReader(loadedOctave).read(fileNamed("o.smratuno")), ReadError::noError);
    EXPECT_EQ(loadedOctave.getRecord(), octave.getRecord());
    EXPECT_EQ(loadedOctave.information.comment, "bent");
}

TEST_F(SingleItemFileTest, AReaderTakesTheFirstItemOfItsKindFromAnyContainerOrSaysItIsMissing)
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    library->program(0).setName("First");
    library->program(1).setName("Second");
    ASSERT_EQ(LibraryFileWriter(*library).write(fileNamed("lib.smralib")), WriteError::noError);
    TuneScaleData scale;
    ASSERT_EQ(TuneScaleFileWriter(scale).write(fileNamed("s.smratuns")), WriteError::noError);

    ProgramData program;
    // A program reader accepts a library container and takes its first program. The stored name is
    // padded to 12 characters: "First" plus seven spaces.
    EXPECT_EQ(ProgramFileReader(program).read(fileNamed("lib.smralib")), ReadError::noError);
    EXPECT_EQ(program.getName(), "First       ");

    program.setName("Untouched");
    const auto before = program.getRecord();
    // A scale file holds no program. The reader reports programDataMissing and leaves the record
    // exactly as it was before the call.
    EXPECT_EQ(ProgramFileReader(program).read(fileNamed("s.smratuns")), ReadError::programDataMissing);
    EXPECT_EQ(program.getRecord(), before);

    TuneOctData octave;
    octave.setEntry(0, 5, 5);
    // Likewise the octave reader keeps its earlier entry when the file has no octave table.
    EXPECT_EQ(TuneOctFileReader(octave).read(fileNamed("s.smratuns")), ReadError::tuneOctDataMissing);
    EXPECT_EQ(octave.semitoneOf(0), 5);
    // A library container also holds tune scales, so a scale reader accepts it.
    EXPECT_EQ(TuneScaleFileReader(scale).read(fileNamed("lib.smralib")), ReadError::noError);
}

TEST_F(SingleItemFileTest, SiblingTuningFilesLoadUnchangedUnlessTheirProductIsForeign)
{
    TuneScaleData scale;
    // A sibling product's scale file, with its own extension, loads unchanged. The fixture's
    // record byte i equals i % 128.
    ASSERT_EQ(TuneScaleFileReader(scale).read(fixtures.getChildFile("good/container/felvane-scale.flvntuns")),
              ReadError::noError);
    for (int i = 0; i < TuneScaleData::recordSize; ++i)
        ASSERT_EQ(scale.getRecord()[static_cast<size_t>(i)], i % 128) << i;
    EXPECT_EQ(scale.information.programmer, "Fixture Maker");

    TuneScaleData untouched;
    // A file marked for a foreign product is refused with differentTargetDevice. Its target keeps
    // the default record and an empty programmer.
    EXPECT_EQ(
        TuneScaleFileReader(untouched).read(fixtures.getChildFile("bad/container/13-foreign-sibling-scale.flvntuns")),
        ReadError::differentTargetDevice);
    EXPECT_EQ(untouched.getRecord(), TuneScaleData().getRecord());
    EXPECT_EQ(untouched.information.programmer, "");
}

TEST_F(SingleItemFileTest, APresetKeepsItsDescriptionAndAllProgramsAndAFileWithoutOneIsRefused)
{
    auto preset = std::make_unique<solmira::data::PresetData>();
    preset->information.dataID = "My Preset";
    preset->information.name = "Mine";
    preset->information.version = 3;
    // numOfProg is 2, yet every program from 0 to 499 is written and compared below.
    preset->information.numOfProg = 2;
    preset->program(0).setName("Zero");
    preset->program(499).setName("Last");
    preset->program(499).information.comment = "end";
    ASSERT_EQ(PresetFileWriter(*preset).write(fileNamed("p.smrapreset")), WriteError::noError);

    auto loaded = std::make_unique<solmira::data::PresetData>();
    ASSERT_EQ(PresetFileReader(*loaded).read(fileNamed("p.smrapreset")), ReadError::noError);
    EXPECT_EQ(loaded->information.dataID, "My Preset");
    EXPECT_EQ(loaded->information.name, "Mine");
    EXPECT_EQ(loaded->information.version, 3);
    EXPECT_EQ(loaded->information.numOfProg, 2);
    for (int i = 0; i < solmira::data::PresetData::programCount; ++i)
        ASSERT_EQ(loaded->program(i).getRecord(), preset->program(i).getRecord()) << i;
    EXPECT_EQ(loaded->program(499).information.comment, "end");

    // A program file holds no preset information: the programs were already reset.
    ProgramData program;
    ASSERT_EQ(ProgramFileWriter(program).write(fileNamed("one.smraprog")), WriteError::noError);
    // Reading a program file as a preset fails with presetInformationMissing. Program 499 is
    // already back to the initial record while dataID is unchanged. This shows programs are reset
    // before the information is checked.
    EXPECT_EQ(PresetFileReader(*loaded).read(fileNamed("one.smraprog")), ReadError::presetInformationMissing);
    EXPECT_EQ(loaded->program(499).getRecord(), ProgramRecordLayout::initialRecord());
    EXPECT_EQ(loaded->information.dataID, "My Preset");
}
} // namespace
