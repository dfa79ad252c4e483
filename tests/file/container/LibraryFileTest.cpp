/*
 * Tests writing a LibraryData to a library archive and reading it back. It covers a round trip
 * with each slot edited, the archive's layout as an outside zip tool sees it, partial and failed
 * reads, and a save that fails part way. Each test writes into its own temporary folder, created
 * in SetUp and deleted in TearDown. Bad and good inputs are fixture files under the folder named
 * by SOLMIRA_TEST_FIXTURES.
 */
#include "file/FileErrorCodes.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
using solmira::data::LibraryData;
using solmira::data::LiveSetData;
using solmira::data::ProgramRecordLayout;

const juce::File fixtures{SOLMIRA_TEST_FIXTURES};

// Every record, live set entry and text differs from the initial state and from its neighbours.
void fillWithEdits(LibraryData& library)
{
    for (int i = 0; i < LibraryData::programCount; ++i)
    {
        auto record = ProgramRecordLayout::initialRecord();
        // Bytes 16 to 331 are rewritten and the rest keep the initial record. For program 1, byte
        // 16 becomes (16 * 7 + 1) & 0xff = 113, and neighbouring programs differ at each rewritten
        // byte.
        for (size_t b = 16; b < 332; ++b)
            record[b] = static_cast<juce::uint8>((b * 7 + static_cast<size_t>(i)) & 0xff);
        auto& program = library.program(i);
        program.copyRecord(record.data());
        program.setName("Prog " + juce::String(i));
        // The programmer text carries markup characters and multibyte UTF-8, and the comment a
        // line break; the round trip must give them back exactly.
        program.information.programmer = juce::String::fromUTF8("Jürgen <&> \xe9\x9f\xb3 ") + juce::String(i);
        program.information.comment = "line one\nline two " + juce::String(i);
    }
    // Entry n of set s holds s * 100 + n; for example, set 2 entry 5 holds 205.
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
            library.liveSets().setEntry(set, entry, set * 100 + entry);
    // One entry gets -1, a value outside that pattern.
    library.liveSets().setEntry(3, 7, -1);
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
    {
        // One loop fills both tuning kinds, using the scale count for both.
        library.tuneScale(slot).setEntry(slot, 100 - slot, 1000 + slot);
        library.tuneOct(slot).setEntry(slot, -12 + slot, 16000 + slot);
        library.tuneScale(slot).information.programmer = "scale maker";
        library.tuneOct(slot).information.comment = "octave comment";
    }
}

class LibraryFileTest : public ::testing::Test
{
protected:
    // juce::TemporaryFile only supplies a unique path here; SetUp turns it into a directory, and
    // each test writes its library inside it.
    juce::File target() const { return folder.getFile().getChildFile("My Library.smralib"); }

    void SetUp() override { folder.getFile().createDirectory(); }
    void TearDown() override { folder.getFile().deleteRecursively(); }

    juce::TemporaryFile folder;
};

TEST_F(LibraryFileTest, RoundTripRestoresEveryRecordTextAndLiveSetAndKeepsTheSlotsTuningTexts)
{
    auto saved = std::make_unique<LibraryData>();
    fillWithEdits(*saved);
    ASSERT_EQ(solmira::file::LibraryFileWriter(*saved).write(target()), solmira::file::WriteError::noError);

    auto loaded = std::make_unique<LibraryData>();
    // Set before the read to show that the reader leaves this slot's tuning texts as they were.
    loaded->tuneScale(2).information.programmer = "kept";
    ASSERT_EQ(solmira::file::LibraryFileReader(*loaded).read(target()), solmira::file::ReadError::noError);

    for (int i = 0; i < LibraryData::programCount; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded->program(i).getRecord(), saved->program(i).getRecord());
        EXPECT_EQ(loaded->program(i).information.programmer, saved->program(i).information.programmer);
        EXPECT_EQ(loaded->program(i).information.comment, saved->program(i).information.comment);
    }
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
            EXPECT_EQ(loaded->liveSets().entry(set, entry), saved->liveSets().entry(set, entry));
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
    {
        EXPECT_EQ(loaded->tuneScale(slot).getRecord(), saved->tuneScale(slot).getRecord());
        EXPECT_EQ(loaded->tuneOct(slot).getRecord(), saved->tuneOct(slot).getRecord());
    }
    // The text set before the read survives, and the saved comment does not come back: tuning
    // records are read, but their texts are not.
    EXPECT_EQ(loaded->tuneScale(2).information.programmer, "kept");
    EXPECT_EQ(loaded->tuneOct(0).information.comment, "");
}

// Info-ZIP's tools read the archive independently of our uncompressor.
TEST_F(LibraryFileTest, AnIndependentZipReaderFindsTheEntriesInOrderWithTheFixedDate)
{
    auto library = std::make_unique<LibraryData>();
    ASSERT_EQ(solmira::file::LibraryFileWriter(*library).write(target()), solmira::file::WriteError::noError);

    juce::ChildProcess test;
    // Needs unzip and zipinfo on the path; if either is missing, start fails and the test stops.
    ASSERT_TRUE(test.start(juce::StringArray{"unzip", "-tq", target().getFullPathName()}));
    const auto testOutput = test.readAllProcessOutput();
    EXPECT_EQ(test.getExitCode(), 0u) << testOutput;
    EXPECT_TRUE(testOutput.startsWith("No errors detected")) << testOutput;

    juce::ChildProcess info;
    ASSERT_TRUE(info.start(juce::StringArray{"zipinfo", "-T", target().getFullPathName()}));
    const auto listing = info.readAllProcessOutput();
    juce::StringArray names;
    for (const auto& line : juce::StringArray::fromLines(listing))
    {
        auto field = juce::StringArray::fromTokens(line, false);
        field.removeEmptyStrings();
        // Only entry lines have eight fields with fat in the third; header and total lines are
        // skipped.
        if (field.size() == 8 && field[2] == "fat")
        {
            EXPECT_EQ(field[1], "2.0") << line; // version made by
            EXPECT_EQ(field[5], "defN") << line;
            // Each entry carries the same fixed timestamp, so the stamp does not depend on when
            // the file was saved.
            EXPECT_EQ(field[6], "20130101.000000") << line;
            names.add(field[7]);
        }
    }

    // One live set entry, 500 programs with a bin and an info entry each, six scale and six octave
    // tunings with two entries each, and the file information: 1026 names.
    ASSERT_EQ(names.size(), 1 + 1000 + 12 + 12 + 1) << listing.substring(0, 300);
    EXPECT_EQ(names[0], "LivesetData.lvs_data");
    EXPECT_EQ(names[1], "Prog_000.prog_bin");
    EXPECT_EQ(names[2], "Prog_000.prog_info");
    EXPECT_EQ(names[999], "Prog_499.prog_bin");
    EXPECT_EQ(names[1000], "Prog_499.prog_info");
    // Index 1001 is the first after the programs (1 + 1000), and each tuning block spans 12
    // entries.
    EXPECT_EQ(names[1001], "TunS_000.TunS_bin");
    EXPECT_EQ(names[1012], "TunS_005.TunS_info");
    EXPECT_EQ(names[1013], "TunO_000.TunO_bin");
    EXPECT_EQ(names[1024], "TunO_005.TunO_info");
    EXPECT_EQ(names[1025], "FileInformation.xml");
}

TEST_F(LibraryFileTest, AFileWithFewProgramsResetsTheRestAndAFailedReadTouchesNothing)
{
    auto library = std::make_unique<LibraryData>();
    fillWithEdits(*library);
    const auto before = std::make_unique<LibraryData>(*library);

    // This fixture fails part way through the program records, and the checks after it need the
    // library left exactly as before.
    EXPECT_EQ(solmira::file::LibraryFileReader(*library).read(
                  fixtures.getChildFile("bad/container/24-program-record-short.smraprog")),
              solmira::file::ReadError::failedToReadProgramBinary);
    EXPECT_EQ(library->program(42).getRecord(), before->program(42).getRecord());
    EXPECT_EQ(library->liveSets().entry(1, 1), before->liveSets().entry(1, 1));

    ASSERT_EQ(solmira::file::LibraryFileReader(*library).read(
                  fixtures.getChildFile("good/container/counts-disagree.smralib")),
              solmira::file::ReadError::noError);
    // After this fixture is read, slots from 3 on must hold the initial record, even though
    // fillWithEdits had changed them.
    EXPECT_EQ(library->program(2).getName(), "Fixture Prog");
    for (int i = 3; i < LibraryData::programCount; ++i)
        ASSERT_EQ(library->program(i).getRecord(), ProgramRecordLayout::initialRecord()) << i;
    EXPECT_EQ(library->liveSets().entry(0, 0), 7);
    // Entry (3, 7), set to -1 by fillWithEdits, must now be empty, and tuning slot 0 must match a
    // fresh library's, so nothing from before the read lingers.
    EXPECT_EQ(library->liveSets().entry(3, 7), LiveSetData::emptyEntry);
    EXPECT_EQ(library->tuneScale(0).getRecord(), LibraryData().tuneScale(0).getRecord());

    ASSERT_EQ(solmira::file::LibraryFileReader(*library).read(
                  fixtures.getChildFile("good/container/sibling-with-live-sets.smralib")),
              solmira::file::ReadError::noError);
    // Entry (0, 0) held 7 after the previous read; the test expects this file to leave it empty.
    EXPECT_EQ(library->liveSets().entry(0, 0), LiveSetData::emptyEntry);
}

// A save that fails half-way, here at the file size limit, must keep the user's old file.
TEST_F(LibraryFileTest, ASaveThatFailsHalfWayLeavesTheOldFileAsItWas)
{
    const juce::String oldContent("the user's previous library");
    ASSERT_TRUE(target().replaceWithText(oldContent));

    // Saves the current file size limit so it can be restored after the write.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it makes
    // the write fail with an error instead.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // 4096 bytes is less than the edited library needs, so writing stops part way.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    auto library = std::make_unique<LibraryData>();
    fillWithEdits(*library);
    const auto code = solmira::file::LibraryFileWriter(*library).write(target());

    // The limit and handler are restored before any EXPECT, so the checks and later tests can
    // write normally.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(code, solmira::file::WriteError::writeData);
    EXPECT_EQ(target().loadFileAsString(), oldContent);
    // Exactly one entry remains in the folder: the old file, with no partial or temporary file
    // beside it.
    EXPECT_EQ(folder.getFile().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 1);

    const auto aFolder = folder.getFile().getChildFile("a folder.smralib");
    ASSERT_TRUE(aFolder.createDirectory());
    // A directory at the target path cannot be opened as a file; the write reports openFile and
    // leaves the directory in place.
    EXPECT_EQ(solmira::file::LibraryFileWriter(*library).write(aFolder), solmira::file::WriteError::openFile);
    EXPECT_TRUE(aFolder.isDirectory());
}
} // namespace
