/*
 * Tests the importer for library files of the earlier editor. TonewrightFile builds such a file as
 * a top-level header over several blocks. One block holds one entry per program, each with its own
 * header, and knobs change one part at a time to inject a fault. The first test moves the program
 * block to each position and checks the imported names and texts. The second runs a table of
 * broken files and checks each yields its code. In every failing case programs 0 and 1 stay as
 * they were. It ends with a missing file, which yields openFile.
 */
#include "file/container/TonewrightLibraryDataImporter.h"
#include "file/FileErrorCodes.h"
#include "file/container/TonewrightFileHeaderReaderWriter.h"
#include "file/container/TonewrightLibraryLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
using namespace solmira::file;
using solmira::data::LibraryData;
using solmira::data::ProgramData;
using Layout = TonewrightLibraryLayout;

// Writes one header (tag, payload size, entry count) through the same header class the importer
// reads with, so the test files share its encoding.
void writeHeader(juce::MemoryOutputStream& out, const char* tag, std::size_t size, juce::uint32 count)
{
    TonewrightFileHeaderReaderWriter header;
    header.header.tag = tag;
    header.header.size = static_cast<juce::uint32>(size);
    header.header.count = count;
    header.write(out);
}

// A file of the earlier editor as its own writer lays it out, with knobs for the faults to test.
struct TonewrightFile
{
    // The defaults give a well-formed file: three blocks, the second holding 500 entries. Each
    // knob changes one thing.
    juce::String fileTag = "40718AllD";
    int programBlockIndex = 1;
    int blockCount = 3;
    juce::uint32 programCount = 500;
    juce::String entryTag = "40718PrgD";
    // Runs on each finished payload before it is returned. The default leaves it unchanged, and
    // tests use it to fill fields completely.
    std::function<void(int, juce::MemoryBlock&)> editEntry = [](int, juce::MemoryBlock&) {};

    // The payload is zero-filled, so text fields end in a NUL unless overwritten. The program
    // record and "Maker i" are copied to their layout offsets.
    juce::MemoryBlock entry(int i) const
    {
        juce::MemoryBlock payload(Layout::entryPayloadSize, true);
        ProgramData program;
        program.setName("TW " + juce::String(i));
        payload.copyFrom(program.getRecord().data(), Layout::recordOffset, Layout::recordSize);
        const auto programmer = "Maker " + juce::String(i);
        payload.copyFrom(programmer.toRawUTF8(), Layout::programmerOffset, programmer.length());
        editEntry(i, payload);
        return payload;
    }

    // Each entry gets its own header with count 1, followed directly by its payload.
    juce::MemoryBlock programBlock() const
    {
        juce::MemoryOutputStream entries;
        for (juce::uint32 i = 0; i < programCount; ++i)
        {
            const auto payload = entry(static_cast<int>(i));
            writeHeader(entries, entryTag.toRawUTF8(), payload.getSize(), 1);
            entries.write(payload.getData(), payload.getSize());
        }
        return entries.getMemoryBlock();
    }

    // Non-program blocks carry the 11-byte filler and count 1. The top-level header's size covers
    // all the blocks and its count is blockCount.
    juce::MemoryBlock bytes() const
    {
        juce::MemoryOutputStream blocks;
        for (int b = 0; b < blockCount; ++b)
        {
            const bool isProgramBlock = b == programBlockIndex;
            const auto payload = isProgramBlock ? programBlock() : juce::MemoryBlock("other block", 11);
            writeHeader(blocks, isProgramBlock ? "40718PrgS" : "40718LvsS", payload.getSize(),
                        isProgramBlock ? programCount : 1);
            blocks.write(payload.getData(), payload.getSize());
        }
        juce::MemoryOutputStream file;
        writeHeader(file, fileTag.toRawUTF8(), blocks.getDataSize(), static_cast<juce::uint32>(blockCount));
        file.write(blocks.getData(), blocks.getDataSize());
        return file.getMemoryBlock();
    }
};

class TonewrightLibraryDataImporterTest : public testing::Test
{
protected:
    ReadError import(const juce::MemoryBlock& bytes)
    {
        // The framework deletes the file when asked to replace it with no data.
        if (bytes.isEmpty())
            file.getFile().create();
        else
            file.getFile().replaceWithData(bytes.getData(), bytes.getSize());
        // The importer writes into the fixture's library, so a test checks that object after the
        // call.
        return TonewrightLibraryDataImporter(*library).read(file.getFile());
    }

    // The suffix gives the temporary file the earlier editor's extension.
    juce::TemporaryFile file{".smrae_all"};
    std::unique_ptr<LibraryData> library = std::make_unique<LibraryData>();
};

TEST_F(TonewrightLibraryDataImporterTest, ImportsEveryProgramWithItsTextsFromAnyOfTheThreeBlocks)
{
    // The program block is found wherever it sits among the three blocks, so all three positions
    // must import alike.
    for (int programBlockIndex : {0, 1, 2})
    {
        SCOPED_TRACE(programBlockIndex);
        TonewrightFile tonewright;
        tonewright.programBlockIndex = programBlockIndex;
        tonewright.editEntry = [](int i, juce::MemoryBlock& payload)
        {
            // Entry 7 fills every field to the end. Its programmer comes back as 24 'p's and its
            // comment as 64 characters. Comment byte k is 'a' + k % 26, so the last one, k = 63,
            // is 'l'.
            if (i == 7) // Fields without a terminating NUL are taken whole.
            {
                payload.fillWith('p');
                for (std::size_t k = 0; k < Layout::commentSize; ++k)
                    payload[Layout::commentOffset + k] = static_cast<char>('a' + k % 26);
            }
        };
        library = std::make_unique<LibraryData>();
        // A live set entry set before the import must survive it.
        library->liveSets().setEntry(0, 0, 3);

        ASSERT_EQ(import(tonewright.bytes()), ReadError::noError);
        EXPECT_EQ(library->program(0).getName().trimEnd(), "TW 0");
        EXPECT_EQ(library->program(499).getName().trimEnd(), "TW 499");
        EXPECT_EQ(library->program(499).information.programmer, "Maker 499");
        EXPECT_EQ(library->program(499).information.comment, "");
        EXPECT_EQ(library->program(7).information.programmer, juce::String::repeatedString("p", 24));
        EXPECT_EQ(library->program(7).information.comment.length(), 64);
        EXPECT_TRUE(library->program(7).information.comment.endsWith("klmnopqrstuvwxyzabcdefghijkl"));
        EXPECT_EQ(library->liveSets().entry(0, 0), 3) << "live sets are not taken from the file";
    }
}

TEST_F(TonewrightLibraryDataImporterTest, BrokenFilesGiveTheirCodeAndLeaveTheLibraryAsItWas)
{
    const auto cutAfter = [](juce::MemoryBlock bytes, std::size_t size)
    {
        bytes.setSize(size);
        return bytes;
    };
    const TonewrightFile good;
    const auto goodBytes = good.bytes();
    // Each header is 32 bytes. The first entry begins after the file header, block 0's header, the
    // 11-byte filler and the program block's header: 32 + 32 + 11 + 32 = 107.
    const std::size_t headerSize = 32;
    const std::size_t entrySize = headerSize + Layout::entryPayloadSize;
    const std::size_t firstEntry = headerSize + headerSize + 11 + headerSize;

    struct Case
    {
        const char* label;
        juce::MemoryBlock bytes;
        ReadError code;
    };
    std::vector<Case> cases;
    // An empty file gives invalidType2. A file over the maximum size is refused before any
    // parsing, with the zip error code.
    cases.push_back({"empty file", {}, ReadError::invalidType2});
    cases.push_back({"larger than any real file", juce::MemoryBlock(Layout::maxFileSize + 1, true),
                     ReadError::failedToUncompressZipFile});
    // A header cut short is read as far as it goes: its tag decides, then the blocks are missing.
    cases.push_back({"five bytes of the tag", cutAfter(goodBytes, 5), ReadError::invalidType3});
    cases.push_back({"top-level header cut", cutAfter(goodBytes, 20), ReadError::invalidType1});
    {
        TonewrightFile f;
        f.fileTag = "40718PrgS";
        cases.push_back({"another file type", f.bytes(), ReadError::invalidType3});
    }
    {
        TonewrightFile f;
        f.blockCount = 2;
        cases.push_back({"two blocks only", f.bytes(), ReadError::invalidType1});
    }
    {
        TonewrightFile f;
        f.programCount = 499;
        // One program short of the 500 the library holds gives invalidProgramNumber.
        cases.push_back({"499 programs", f.bytes(), ReadError::invalidProgramNumber});
    }
    {
        TonewrightFile f;
        f.entryTag = "40718LvsD";
        cases.push_back({"foreign entry", f.bytes(), ReadError::invalidType6});
    }
    {
        TonewrightFile f;
        f.programBlockIndex = 3;
        // With three blocks, index 3 means no block gets the program tag.
        cases.push_back({"no program block", f.bytes(), ReadError::programDataMissing});
    }
    // Worked offsets: 107 + 3 * entrySize is the start of the fourth entry's header. Adding 10
    // cuts inside that header, and 100 cuts 68 bytes into its payload.
    cases.push_back({"entry header missing", cutAfter(goodBytes, firstEntry + 3 * entrySize), ReadError::invalidType5});
    cases.push_back({"entry header cut", cutAfter(goodBytes, firstEntry + 3 * entrySize + 10), ReadError::readData});
    cases.push_back({"entry payload cut", cutAfter(goodBytes, firstEntry + 3 * entrySize + 100), ReadError::readData});
    {
        // An entry claiming fewer bytes than its fields would make the reader take the next entry's bytes.
        auto bytes = goodBytes;
        // These two header bytes of the first entry are overwritten so it claims 100 bytes.
        bytes[firstEntry + 10] = 100;
        bytes[firstEntry + 11] = 0;
        cases.push_back({"entry shorter than its fields", bytes, ReadError::readData});
    }

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh library with program 0 renamed. After the failed import,
        // program 0 is still "Mine" and program 1 still the default, so nothing was applied
        // partly.
        library = std::make_unique<LibraryData>();
        library->program(0).setName("Mine");
        EXPECT_EQ(import(c.bytes), c.code);
        EXPECT_EQ(library->program(0).getName().trimEnd(), "Mine");
        EXPECT_EQ(library->program(1).getName().trimEnd(), "Init Program");
    }

    // A file that does not exist gives openFile.
    EXPECT_EQ(TonewrightLibraryDataImporter(*library).read(file.getFile().getSiblingFile("missing.smrae_all")),
              ReadError::openFile);
}
} // namespace
