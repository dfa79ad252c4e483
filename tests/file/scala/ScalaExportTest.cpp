/*
 * Checks the Scala export writers: a scale or octave tuning is written as a .scl file, then a .kbm
 * keyboard map is written from the same ScalaExportState. The .scl writer stores note 0's offset
 * in that state and the map writer reads it, so each test writes the .scl before the .kbm. linesOf
 * reads a written file back and checks its CRLF line endings. The importer then reads the exported
 * files back to confirm that the pitches survive within a cent.
 */
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScalaMapFileWriter.h"
#include "file/scala/ScalaTuningFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::TuneOctData;
using solmira::data::TuneScaleData;
using solmira::file::ScalaExportState;

// Every line must end in CRLF with no bare LF anywhere. The final CRLF is dropped before splitting
// so fromLines yields no empty last element. The checks are non-fatal, so the lines are returned
// even when they fail.
juce::StringArray linesOf(const juce::File& file)
{
    const auto text = file.loadFileAsString();
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_FALSE(text.replace("\r\n", "").containsChar('\n'));
    return juce::StringArray::fromLines(text.dropLastCharacters(2));
}

// A tuning whose pitches are not equal-tempered, with note 0 raised and some notes flat.
TuneScaleData unevenScale()
{
    // Each note keeps its own number as its semitone and gets a fraction of (note * 2731) % 16384
    // in 1/16384 semitone: note 1 gets 2731, and note 6 gets 16386 % 16384 = 2.
    TuneScaleData tuning;
    for (int note = 0; note < TuneScaleData::numNotes; ++note)
        tuning.setEntry(note, note, (note * 2731) % 16384);
    // Fraction 8192 is half of 16384, so note 0 sits 50 cents high and the export has a nonzero
    // offset.
    tuning.setEntry(0, 0, 8192);
    return tuning;
}

TEST(ScalaExport, EqualTemperedScaleWritesWholeSemitoneDegreesAndConcertPitchMap)
{
    solmira::test::TemporaryFolder folder;
    ScalaExportState state;
    // Preset to a nonzero value so the test can see the scale writer overwrite it with note 0's
    // offset, which is zero for a default tuning.
    state.scaleNoteZeroCents = 123.0;
    TuneScaleData tuning;
    const auto scl = folder.getFolder().getChildFile("equal.scl");
    const auto kbm = folder.getFolder().getChildFile("equal.kbm");

    ASSERT_EQ(solmira::file::ScaleScalaFileWriter(tuning, state).write(scl), solmira::file::WriteError::noError);
    EXPECT_EQ(state.scaleNoteZeroCents, 0.0);
    // Runs after the .scl write because the map takes its reference from the state that write
    // left.
    ASSERT_EQ(solmira::file::writeScaleMap(kbm, state), solmira::file::WriteError::noError);

    const auto lines = linesOf(scl);
    // One filename comment, four header lines (comment, description, count, comment), degrees 1 to
    // 127 at 100 cents each, the 12800-cent period and the offset line make 134 lines.
    ASSERT_EQ(lines.size(), 1 + 4 + 127 + 1 + 1);
    EXPECT_EQ(lines[0], "! equal.scl");
    EXPECT_EQ(lines[1], "!");
    EXPECT_EQ(lines[2], " Export belvarine Librarian File");
    EXPECT_EQ(lines[3], "128");
    EXPECT_EQ(lines[4], "!");
    EXPECT_EQ(lines[5], " 100.000000");
    EXPECT_EQ(lines[131], " 12700.000000");
    EXPECT_EQ(lines[132], " 12800.000000");
    EXPECT_EQ(lines[133], "! Offset:0.000000");

    const auto map = linesOf(kbm);
    ASSERT_EQ(map.size(), 1 + 16 + 128);
    const juce::StringArray expectedHead{"! equal.kbm",
                                         "! Export belvarine Librarian File",
                                         "! Size of map:",
                                         "128",
                                         "! First MIDI note number to retune:",
                                         "0",
                                         "! Last MIDI note number to retune:",
                                         "127",
                                         "! Middle note where scale degree 0 is mapped to:",
                                         "60",
                                         "! Reference note for which frequency is given:",
                                         " 69",
                                         "! Frequency to tune the above note to (floating point e,g 440.0):",
                                         " 440.000000",
                                         "! Scale degree to consider as formal octave:",
                                         "128",
                                         "! Mapping."};
    for (int i = 0; i < expectedHead.size(); ++i)
        EXPECT_EQ(map[i], expectedHead[i]) << "line " << i;
    EXPECT_EQ(map[17], " 0");
    EXPECT_EQ(map[144], " 127");
}

TEST(ScalaExport, NoteZeroOffsetGoesToTheOffsetLineAndTheMapReference)
{
    struct Case
    {
        int semitone;
        int fraction;
        const char* offsetLine;
        const char* referenceNote;
        const char* frequency;
    };
    // Note 0 is set to semitone * 100 + 50 cents. The whole semitones of that total, truncated
    // toward zero, move the reference note down from 69, and the rest scales 440 Hz. So 250 cents
    // gives note 67 at 440 * 2^(50/1200) = 452.89, and -50 cents keeps note 69 at 440 *
    // 2^(-50/1200) = 427.47.
    const Case cases[] = {
        {0, 8192, "! Offset:50.000000", " 69", " 452.892984"},   // half a semitone high
        {2, 8192, "! Offset:250.000000", " 67", " 452.892984"},  // whole semitones move the reference note
        {-1, 8192, "! Offset:-50.000000", " 69", " 427.474054"}, // an octave tuning below C
    };
    solmira::test::TemporaryFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offsetLine);
        ScalaExportState state;
        TuneOctData tuning;
        tuning.setEntry(0, c.semitone, c.fraction);
        // Each case overwrites the same two files.
        const auto scl = folder.getFolder().getChildFile("oct.scl");
        const auto kbm = scl.withFileExtension("kbm");
        ASSERT_EQ(solmira::file::OctScalaFileWriter(tuning, state).write(scl), solmira::file::WriteError::noError);
        ASSERT_EQ(solmira::file::writeOctMap(kbm, state), solmira::file::WriteError::noError);

        const auto lines = linesOf(scl);
        ASSERT_EQ(lines.size(), 1 + 4 + 11 + 1 + 1);
        EXPECT_EQ(lines[3], "12");
        EXPECT_EQ(lines[16], " 1200.000000");
        EXPECT_EQ(lines[17], c.offsetLine);
        const auto map = linesOf(kbm);
        ASSERT_EQ(map.size(), 1 + 16 + 12);
        EXPECT_EQ(map[3], "12");
        EXPECT_EQ(map[11], c.referenceNote);
        EXPECT_EQ(map[13], c.frequency);
        EXPECT_EQ(map[15], "12");
        EXPECT_EQ(map[28], " 11");
    }
}

TEST(ScalaExport, ExportedFilesImportAsTheSameTuningWithinACent)
{
    solmira::test::TemporaryFolder folder;
    ScalaExportState state;
    const auto scale = unevenScale();
    TuneOctData octave;
    for (int note = 0; note < TuneOctData::numNotes; ++note)
        octave.setEntry(note, note - 3, (note * 5003) % 16384);

    const auto scaleScl = folder.getFolder().getChildFile("scale.scl");
    const auto octScl = folder.getFolder().getChildFile("octave.scl");
    ASSERT_EQ(solmira::file::ScaleScalaFileWriter(scale, state).write(scaleScl), solmira::file::WriteError::noError);
    ASSERT_EQ(solmira::file::writeScaleMap(scaleScl.withFileExtension("kbm"), state),
              solmira::file::WriteError::noError);
    ASSERT_EQ(solmira::file::OctScalaFileWriter(octave, state).write(octScl), solmira::file::WriteError::noError);
    ASSERT_EQ(solmira::file::writeOctMap(octScl.withFileExtension("kbm"), state), solmira::file::WriteError::noError);

    // Converts a stored pitch to cents, e.g. semitone 2 with fraction 8192 is 250 cents. The
    // one-cent tolerance allows for six-decimal text and truncation back to 1/16384 semitone on
    // import.
    auto cents = [](int semitone, int fraction) { return semitone * 100.0 + fraction * 100.0 / 16384.0; };
    solmira::file::ScalaDataImporter importer;
    TuneScaleData importedScale;
    // The map is read before the scale so the import places degrees through it. The later readMap
    // on the same importer replaces this map.
    ASSERT_EQ(importer.readMap(scaleScl.withFileExtension("kbm")), solmira::file::ReadError::noError);
    ASSERT_EQ(importer.read(scaleScl, importedScale), solmira::file::ReadError::noError);
    for (int note = 0; note < TuneScaleData::numNotes; ++note)
        EXPECT_NEAR(cents(importedScale.semitoneOf(note), importedScale.fractionOf(note)),
                    cents(scale.semitoneOf(note), scale.fractionOf(note)), 1.0)
            << "scale note " << note;

    TuneOctData importedOctave;
    ASSERT_EQ(importer.readMap(octScl.withFileExtension("kbm")), solmira::file::ReadError::noError);
    ASSERT_EQ(importer.read(octScl, importedOctave), solmira::file::ReadError::noError);
    for (int note = 0; note < TuneOctData::numNotes; ++note)
        EXPECT_NEAR(cents(importedOctave.semitoneOf(note), importedOctave.fractionOf(note)),
                    cents(octave.semitoneOf(note), octave.fractionOf(note)), 1.0)
            << "octave note " << note;
}

TEST(ScalaExport, FailedWriteLeavesTheExportStateAndReportsItsCode)
{
    solmira::test::TemporaryFolder folder;
    ScalaExportState state;
    state.scaleNoteZeroCents = 7.0;
    const auto tuning = unevenScale();

    // The parent folder does not exist, so opening fails.
    const auto missingFolder = folder.getFolder().getChildFile("missing").getChildFile("tuning.scl");
    EXPECT_EQ(solmira::file::ScaleScalaFileWriter(tuning, state).write(missingFolder),
              solmira::file::WriteError::openFile);

    const auto occupied = folder.getFolder().getChildFile("occupied.scl");
    // A directory with content where the file should go also fails to open, and its content must
    // survive.
    occupied.createDirectory();
    occupied.getChildFile("keep.txt").replaceWithText("keep");
    EXPECT_EQ(solmira::file::ScaleScalaFileWriter(tuning, state).write(occupied), solmira::file::WriteError::openFile);
    EXPECT_TRUE(occupied.getChildFile("keep.txt").existsAsFile());

    // A failed write leaves the state as it was. The non-recursive search for plain files finds
    // nothing because occupied.scl is a directory.
    EXPECT_EQ(state.scaleNoteZeroCents, 7.0);
    EXPECT_EQ(folder.getFolder().findChildFiles(juce::File::findFiles, false).size(), 0);
}
} // namespace
