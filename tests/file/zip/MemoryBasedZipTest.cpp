/*
 * Tests MemoryBasedZipBuilder, which writes entries into a ZIP archive in memory, against
 * MemoryBasedZipUncompressor, which reads an archive file's central directory and inflates its
 * entries into memory, found by exact name. Archives come from the builder through a per-test
 * temporary file, or from fixture files under good and bad folders. Header bytes are read with the
 * little-endian helpers and ZipFormat's offsets, so the layout is checked directly and not only by
 * round trip. uncompressAll returns an empty string when every entry inflated and
 * openFailedMessage when one cannot be.
 */
#include "file/zip/MemoryBasedZipBuilder.h"
#include "file/zip/MemoryBasedZipUncompressor.h"
#include "file/zip/ZipFormat.h"

#include <gtest/gtest.h>

namespace
{
using solmira::file::MemoryBasedZipBuilder;
using solmira::file::MemoryBasedZipUncompressor;
namespace Zip = solmira::file::ZipFormat;

// Root folder of the fixture files, taken from the SOLMIRA_TEST_FIXTURES macro.
const juce::File fixtures{SOLMIRA_TEST_FIXTURES};

juce::MemoryBlock textBlock(const char* text)
{
    // strlen leaves the terminating NUL out of the block.
    return juce::MemoryBlock(text, std::strlen(text));
}

// Bytes that compress poorly, from a fixed seed.
juce::MemoryBlock noise(size_t size)
{
    // The fixed seed makes noise(n) return the same bytes on every call, so a later call rebuilds
    // an entry's expected content, and noise(n) equals the first n bytes of noise(m) for any
    // larger m.
    juce::Random random(1234);
    juce::MemoryBlock block(size);
    for (size_t i = 0; i < size; ++i)
        block[i] = static_cast<char>(random.nextInt(256));
    return block;
}

int read16(const juce::MemoryBlock& b, size_t at)
{
    // Low byte first: bytes 21 42 read as 0x4221.
    return static_cast<juce::uint8>(b[at]) | (static_cast<juce::uint8>(b[at + 1]) << 8);
}

juce::uint32 read32(const juce::MemoryBlock& b, size_t at)
{
    // Two 16-bit halves, the lower one first.
    return static_cast<juce::uint32>(read16(b, at)) | (static_cast<juce::uint32>(read16(b, at + 2)) << 16);
}

class MemoryBasedZipTest : public ::testing::Test
{
protected:
    // Writes the builder's archive over the fixture's temporary file and returns that file; each
    // call replaces the previous archive.
    juce::File writeArchive(const MemoryBasedZipBuilder& builder)
    {
        juce::MemoryOutputStream out;
        EXPECT_TRUE(builder.writeToStream(out));
        EXPECT_TRUE(archive.getFile().replaceWithData(out.getData(), out.getDataSize()));
        return archive.getFile();
    }

    juce::TemporaryFile archive{".zip"};
};

TEST_F(MemoryBasedZipTest, EntriesComeBackByExactNameWhateverTheirSizeOrLevel)
{
    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
        int level;
    } cases[] = {
        {"empty.bin", {}, 5},
        {"Text.xml", textBlock("<a>repeat repeat repeat repeat</a>"), 5},
        {"noise.bin", noise(10000), 5},
        {"stored.bin", noise(100), 0},
        {"Prog_\xc3\xa9.prog_bin", noise(336), 9},
    };

    // Cases cover a zero-length entry, compressible text, 10000 bytes of noise, level 0, and a
    // UTF-8 name at level 9.
    MemoryBasedZipBuilder builder;
    for (const auto& c : cases)
        builder.addEntry(juce::String::fromUTF8(c.name), c.bytes, c.level);

    MemoryBasedZipUncompressor uncompressor(writeArchive(builder));
    ASSERT_EQ(uncompressor.getNumEntries(), 5);
    EXPECT_EQ(uncompressor.uncompressAll(), "");

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto* data = uncompressor.getEntryData(juce::String::fromUTF8(c.name));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(*data, c.bytes);
    }
    // Lookup is case-sensitive: Text.xml is not found as text.xml.
    EXPECT_EQ(uncompressor.getEntryData("text.xml"), nullptr);
    EXPECT_EQ(uncompressor.getEntryData("missing"), nullptr);
}

TEST_F(MemoryBasedZipTest, EveryHeaderCarriesTheFixedSettings)
{
    MemoryBasedZipBuilder builder;
    builder.addEntry("a.bin", noise(3000), 5);
    // The fourth argument is the name stored in the archive, so the entry appears as dir/b.txt,
    // not "ignored".
    builder.addEntry("ignored", textBlock("bbbbbbbbbbbbbbbbbbbbbbbb"), 5, "dir/b.txt");
    builder.addEntry("c.bin", noise(10), 0);
    juce::MemoryOutputStream out;
    ASSERT_TRUE(builder.writeToStream(out));
    const auto zip = out.getMemoryBlock();

    // The end record sits at the very end of the archive because there is no archive comment, as
    // offset 20 confirms.
    const auto end = zip.getSize() - Zip::endRecordSize;
    ASSERT_EQ(read32(zip, end), Zip::endRecordSignature);
    EXPECT_EQ(read16(zip, end + Zip::endEntriesOnDisk), 3);
    EXPECT_EQ(read16(zip, end + Zip::endTotalEntries), 3);
    EXPECT_EQ(read16(zip, end + 20), 0); // comment length

    size_t central = read32(zip, end + Zip::endDirectoryOffset);
    // The central directory runs right up to the end record, with nothing between.
    EXPECT_EQ(central + read32(zip, end + Zip::endDirectorySize), end);

    const char* names[] = {"a.bin", "dir/b.txt", "c.bin"};
    // Level 0 gives a stored entry, level 5 a deflated one.
    const int methods[] = {Zip::methodDeflated, Zip::methodDeflated, Zip::methodStored};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(read32(zip, central), Zip::centralHeaderSignature);
        EXPECT_EQ(read16(zip, central + 4), 20); // version made by
        EXPECT_EQ(read16(zip, central + 6), 10); // version needed
        EXPECT_EQ(read16(zip, central + Zip::centralFlags), 0);
        EXPECT_EQ(read16(zip, central + Zip::centralMethod), methods[i]);
        EXPECT_EQ(read16(zip, central + 12), 0x0000); // DOS time
        EXPECT_EQ(read16(zip, central + 14), 0x4221); // DOS date
        EXPECT_EQ(read16(zip, central + Zip::centralExtraLength), 0);
        EXPECT_EQ(read16(zip, central + Zip::centralCommentLength), 0);
        EXPECT_EQ(read32(zip, central + 38), 0u); // external attributes
        const auto nameLength = static_cast<size_t>(read16(zip, central + Zip::centralNameLength));
        // The name follows the 46 fixed bytes of the central header.
        EXPECT_EQ(juce::String::fromUTF8(static_cast<const char*>(zip.getData()) + central + 46,
                                         static_cast<int>(nameLength)),
                  names[i]);

        // The local header repeats CRC and sizes: no data descriptor.
        const size_t local = read32(zip, central + Zip::centralLocalHeaderOffset);
        ASSERT_EQ(read32(zip, local), Zip::localHeaderSignature);
        EXPECT_EQ(read16(zip, local + 4), 10);
        EXPECT_EQ(read16(zip, local + 6), 0);
        EXPECT_EQ(read16(zip, local + 10), 0x0000);
        EXPECT_EQ(read16(zip, local + 12), 0x4221);
        // The local header's CRC and sizes at 14, 18 and 22 match the central header's at 16, 20
        // and 24; the central fields sit two bytes later because it has the extra version-made-by
        // field.
        for (size_t field = 14; field < 26; field += 4)
            EXPECT_EQ(read32(zip, local + field), read32(zip, central + field + 2));
        EXPECT_EQ(read16(zip, local + Zip::localExtraLength), 0);
        // The next central header follows this one's name directly, since extra and comment
        // lengths are zero.
        central += Zip::centralHeaderSize + nameLength;
    }
}

TEST_F(MemoryBasedZipTest, ReadsArchivesOfOtherToolsWithDataDescriptorsAndStoredEntries)
{
    // An archive with two entries, hello.txt holding repeated text and stored.bin holding 64
    // bytes.
    MemoryBasedZipUncompressor uncompressor(fixtures.getChildFile("good/zip/other-tool-data-descriptor.zip"));
    ASSERT_EQ(uncompressor.getNumEntries(), 2);
    ASSERT_EQ(uncompressor.uncompressAll(), "");

    juce::MemoryOutputStream expectedText;
    for (int i = 0; i < 20; ++i)
        expectedText << "hello hello hello hello\n";
    EXPECT_EQ(*uncompressor.getEntryData("hello.txt"), expectedText.getMemoryBlock());
    ASSERT_EQ(uncompressor.getEntryData("stored.bin")->getSize(), 64u);
    EXPECT_EQ((*uncompressor.getEntryData("stored.bin"))[63], 63);
}

TEST_F(MemoryBasedZipTest, RefusesWhatItCannotOrMustNotInflate)
{
    const struct
    {
        const char* fixture;
        bool directoryReadable;
    } cases[] = {
        {"bad/zip/encrypted.zip", false},       {"bad/zip/zip64.zip", false},
        {"bad/zip/oversized-entry.zip", false}, // claims 17 MiB: refused before inflating
        {"bad/zip/truncated.zip", false},       {"bad/zip/crc-mismatch.zip", true},
        {"bad/not-a-zip.smralib", false},       {"bad/missing-file.zip", false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fixture);
        // Where the directory cannot be read, the uncompressor lists no entries at all; where it
        // can, inflation fails and the entry is not kept.
        MemoryBasedZipUncompressor uncompressor(fixtures.getChildFile(c.fixture));
        if (!c.directoryReadable)
        {
            EXPECT_EQ(uncompressor.getNumEntries(), 0);
            continue;
        }
        EXPECT_EQ(uncompressor.uncompressAll(), MemoryBasedZipUncompressor::openFailedMessage);
        EXPECT_EQ(uncompressor.getEntryData("hello.txt"), nullptr);
    }
}
// A library's worth of entries is inflated on a thread of its own while the caller does other work
// (here: reads the entry it inflated first); a broken entry stops the inflation where it lies, as
// it does without other work.
TEST_F(MemoryBasedZipTest, ABrokenEntryEndsTheInflationWhereverItLies)
{
    // 300 entries of 1000 to 1299 bytes of noise; every size differs, so an entry read under the
    // wrong name compares unequal.
    constexpr int count = 300;
    MemoryBasedZipBuilder builder;
    for (int i = 0; i < count; ++i)
        builder.addEntry("entry" + juce::String(i), noise(1000 + static_cast<size_t>(i)), 5);
    juce::MemoryOutputStream out;
    ASSERT_TRUE(builder.writeToStream(out));
    const auto good = out.getMemoryBlock();

    // Offset of entry i's compressed data, from its local header.
    const auto dataOf = [&good](int i)
    {
        const auto end = good.getSize() - Zip::endRecordSize;
        size_t central = read32(good, end + Zip::endDirectoryOffset);
        for (int k = 0; k < i; ++k)
            central += Zip::centralHeaderSize + static_cast<size_t>(read16(good, central + Zip::centralNameLength));
        const size_t local = read32(good, central + Zip::centralLocalHeaderOffset);
        return local + Zip::localHeaderSize + static_cast<size_t>(read16(good, local + Zip::localNameLength));
    };

    // -1 leaves the archive intact; the others break the first, early, middle, late and last
    // entries.
    for (const int broken : {-1, 0, 10, 150, 250, count - 1})
    {
        SCOPED_TRACE(broken);
        auto bytes = good;
        if (broken >= 0)
            bytes[dataOf(broken) + 20] = static_cast<char>(bytes[dataOf(broken) + 20] ^ 0x5a);
        ASSERT_TRUE(archive.getFile().replaceWithData(bytes.getData(), bytes.getSize()));

        for (const bool otherWork : {false, true})
        {
            SCOPED_TRACE(otherWork ? "with other work" : "alone");
            MemoryBasedZipUncompressor uncompressor(archive.getFile());
            ASSERT_EQ(uncompressor.getNumEntries(), count);
            const auto last = "entry" + juce::String(count - 1);
            // The last entry is inflated on its own first; this succeeds unless it is the broken
            // one.
            EXPECT_EQ(uncompressor.uncompressEntry(last), broken != count - 1);

            size_t lastSizeSeenMeanwhile = 0;
            // Runs while uncompressAll inflates, and reads the entry already inflated by
            // uncompressEntry.
            const auto meanwhile = [&]
            {
                const auto* data = uncompressor.getEntryData(last);
                lastSizeSeenMeanwhile = data != nullptr ? data->getSize() : 0;
            };
            EXPECT_EQ(otherWork ? uncompressor.uncompressAll(meanwhile) : uncompressor.uncompressAll(),
                      broken < 0 ? "" : MemoryBasedZipUncompressor::openFailedMessage);
            // 1000 + 299 = 1299 bytes when other work ran and the last entry had been inflated; 0
            // when no work ran or the last entry is broken.
            EXPECT_EQ(lastSizeSeenMeanwhile, otherWork && broken != count - 1 ? 1000u + count - 1 : 0u);

            // Entries inflate in order and stop at the broken one: with broken 150, entries 0 to
            // 149 are present and 150 onward are null; -1 keeps all.
            const int inflatedCount = broken < 0 ? count : broken;
            // The last entry is skipped because uncompressEntry inflated it separately.
            for (int i = 0; i < count - 1; ++i)
            {
                const auto* data = uncompressor.getEntryData("entry" + juce::String(i));
                ASSERT_EQ(data != nullptr, i < inflatedCount) << "entry " << i;
                if (data != nullptr)
                {
                    EXPECT_EQ(*data, noise(1000 + static_cast<size_t>(i))) << "entry " << i;
                }
            }
        }
    }
}
} // namespace
