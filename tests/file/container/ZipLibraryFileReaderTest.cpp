/*
 * Tests the zip library reader against fixture archives. Every file in bad/container must yield
 * the error code that its name begins with. Non-zip, encrypted, zip64, CRC-mismatched, oversized
 * and missing files all give failedToUncompressZipFile. Good fixtures show what the reader
 * accepts: a sibling product's library, other wording around the product name, an overlong record,
 * count attributes that disagree with the listed elements, and preset information without a
 * program count.
 */
#include "file/container/ZipLibraryFileReader.h"
#include "file/FileErrorCodes.h"

#include <gtest/gtest.h>

namespace
{
using solmira::file::ZipLibraryFileReader;

const juce::File fixtures{SOLMIRA_TEST_FIXTURES};

// Each archive in bad/container shows one fault; its name starts with the code it must yield.
// Some list several broken items so that the order of the checks shows too (live sets before
// programs, programs before tunings, whatever the document order).
TEST(ZipLibraryFileReader, EachBrokenContainerYieldsTheCodeOfItsFirstFault)
{
    const auto files = fixtures.getChildFile("bad/container").findChildFiles(juce::File::findFiles, false);
    // Requiring at least 21 files makes a missing or emptied fixture folder fail instead of
    // passing with no cases.
    ASSERT_GE(files.size(), 21);
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.getFileName());
        ZipLibraryFileReader reader(file);
        // getIntValue reads the leading digits of the file name, e.g.
        // "13-foreign-sibling-scale.flvntuns" gives 13, compared with the enum's integer value.
        EXPECT_EQ(static_cast<int>(reader.read()), file.getFileName().getIntValue());
    }

    for (const auto* name : {"bad/not-a-zip.smralib", "bad/zip/encrypted.zip", "bad/zip/zip64.zip",
                             "bad/zip/crc-mismatch.zip", "bad/zip/oversized-entry.zip", "bad/no-such-file.smralib"})
    {
        SCOPED_TRACE(name);
        ZipLibraryFileReader reader(fixtures.getChildFile(name));
        EXPECT_EQ(reader.read(), solmira::file::ReadError::failedToUncompressZipFile);
    }
}

TEST(ZipLibraryFileReader, AcceptsSiblingsAndOtherWordsAroundTheProductAndReadsListedItemsOnly)
{
    {
        SCOPED_TRACE("a sibling's library: its live sets are skipped, even when listed but absent");
        ZipLibraryFileReader reader(fixtures.getChildFile("good/container/sibling-with-live-sets.smralib"));
        ASSERT_EQ(reader.read(), solmira::file::ReadError::noError);
        // A sibling's live sets are skipped even when listed, so only its program is read.
        EXPECT_TRUE(reader.getLiveSetFileInformation().empty());
        EXPECT_EQ(reader.getProgramFileInformation().size(), 1u);
    }
    {
        SCOPED_TRACE("other words around the product name");
        ZipLibraryFileReader reader(fixtures.getChildFile("good/container/product-in-other-words.smraprog"));
        ASSERT_EQ(reader.read(), solmira::file::ReadError::noError);
        const auto& program = reader.getProgramFileInformation().at(0);
        EXPECT_EQ(program.binaryFileName, "Prog_000.prog_bin");
        EXPECT_EQ(program.informationFileName, "Prog_000.prog_info");
        EXPECT_EQ(program.data.getName(), "Fixture Prog");
        EXPECT_EQ(program.data.information.programmer, "Fixture Maker");
        EXPECT_EQ(program.data.information.comment, "made for a test");
    }
    {
        SCOPED_TRACE("a longer record is cut to 336 bytes");
        ZipLibraryFileReader reader(fixtures.getChildFile("good/container/long-program-record.smraprog"));
        ASSERT_EQ(reader.read(), solmira::file::ReadError::noError);
        const auto& record = reader.getProgramFileInformation().at(0).data.getRecord();
        // The fixture's record is longer than 336 bytes. Bytes 332 to 335, the last four kept,
        // must still hold the fixture's text at that position.
        EXPECT_EQ(juce::String(reinterpret_cast<const char*>(record.data()) + 332, 4), "PRED");
    }
    {
        SCOPED_TRACE("the listed elements count, not the count attributes");
        ZipLibraryFileReader reader(fixtures.getChildFile("good/container/counts-disagree.smralib"));
        ASSERT_EQ(reader.read(), solmira::file::ReadError::noError);
        // Three programs and one live set are read because three and one are listed, whatever the
        // count attributes say.
        EXPECT_EQ(reader.getProgramFileInformation().size(), 3u);
        ASSERT_EQ(reader.getLiveSetFileInformation().size(), 1u);
        EXPECT_EQ(reader.getLiveSetFileInformation()[0].data.entry(0, 0), 7);
    }
    {
        SCOPED_TRACE("preset information without a program count");
        ZipLibraryFileReader reader(fixtures.getChildFile("good/container/preset-without-count.smrapreset"));
        ASSERT_EQ(reader.read(), solmira::file::ReadError::noError);
        const auto& information = reader.getPresetInformationFileInformation().at(0).data;
        EXPECT_EQ(information.dataID, "Fixture Preset");
        EXPECT_EQ(information.version, 2);
        // Without a count attribute, numOfProg comes back as 500.
        EXPECT_EQ(information.numOfProg, 500);
        EXPECT_EQ(information.copyright, "none");
    }
}
} // namespace
