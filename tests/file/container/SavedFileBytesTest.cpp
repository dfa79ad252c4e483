/*
 * Pins the exact bytes of every kind of saved file. A library is filled with texts that cover each
 * escaping case and with boundary numbers, and a preset is built from its programs. Each is
 * written through every writer, and the size and CRC-32 of each file are compared with fixed
 * values. The same check is made on the library's serialized block. Any change in layout, XML
 * escaping or compression settings shows up as a size or CRC mismatch.
 */
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/FileErrorCodes.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileWriter.h"
#include "file/container/SingleItemFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <zlib.h>

namespace
{
using namespace solmira::data;

// Texts that take every path of the XML escaping: plain characters, the four named entities, line
// ends kept as they are, control and non-ASCII characters as numeric references, and the empty text.
juce::String trickyText(int i)
{
    const juce::String texts[] = {
        "",
        "Plain text, with (punctuation) [of] {every} kind: ;.-_+=?!$#@/|*%~'\\",
        "Quote \" amp & less < greater > tick ` caret ^ tab \t",
        "CR\rLF\nCR LF\r\nend",
        juce::String::fromUTF8("J\xc3\xbcrgen \xe9\x9f\xb3 \xf0\x9f\x8e\xb9 \x01\x1f\x7f"),
        juce::String::repeatedString("A comment longer than one line of sixty characters. ", 3),
    };
    // The index wraps around the six texts, e.g. 13 gives texts[1]. Callers pass shifted indices
    // so neighbouring fields get different texts.
    return texts[i % 6];
}

std::unique_ptr<LibraryData> trickyLibrary()
{
    auto library = std::make_unique<LibraryData>();
    for (int i = 0; i < LibraryData::programCount; ++i)
    {
        auto& program = library->program(i);
        program.setName("Prog " + juce::String(i));
        program.information.programmer = trickyText(i);
        // The comment uses the next text plus the program number, so even two programs with the
        // same text pair still differ.
        program.information.comment = trickyText(i + 1) + juce::String(i);
    }
    // Both ends of a 32-bit int plus values around small boundaries. They are picked by (set * 8 +
    // entry) % 7, e.g. set 1, entry 2 gives 10 % 7 = 3, the value 499.
    const int liveSetValues[] = {-2147483647 - 1, -1, 0, 499, 500, 65535, 2147483647};
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
            library->liveSets().setEntry(set, entry, liveSetValues[(set * 8 + entry) % 7]);
    for (int slot = 0; slot < LibraryData::tuneScaleCount; ++slot)
    {
        // Each slot changes one entry at its own index, so no two scales or octave tables
        // serialize alike.
        library->tuneScale(slot).setEntry(slot, 100 - slot, 1000 + slot);
        library->tuneScale(slot).information.programmer = trickyText(slot);
        library->tuneScale(slot).information.comment = trickyText(slot + 2);
        library->tuneOct(slot).setEntry(slot, -12 + slot, 16000 + slot);
        library->tuneOct(slot).information.programmer = trickyText(slot + 3);
        library->tuneOct(slot).information.comment = trickyText(slot + 4);
    }
    return library;
}

// CRC-32 over the whole block, with zlib's crc32 starting from 0.
juce::uint32 crcOf(const juce::MemoryBlock& bytes)
{
    return static_cast<juce::uint32>(
        crc32(0L, static_cast<const Bytef*>(bytes.getData()), static_cast<uInt>(bytes.getSize())));
}

// Files that users keep must come out byte for byte as they always have: the size and CRC-32 of
// each kind of file, saved from the same data with this system's zlib, are pinned.
TEST(SavedFileBytesTest, EveryKindOfFileKeepsItsBytes)
{
    const auto library = trickyLibrary();
    auto preset = std::make_unique<PresetData>();
    preset->information.dataID = "Pinned & <Preset>";
    preset->information.name = trickyText(4);
    preset->information.version = 3;
    // numOfProg is 250 while all 500 programs are copied, so the pinned bytes also cover programs
    // past the count.
    preset->information.numOfProg = 250;
    for (int i = 0; i < LibraryData::programCount; ++i)
        preset->program(i) = library->program(i);

    // One writer per file kind, with the size and CRC its output must have.
    struct Case
    {
        const char* name;
        std::function<solmira::file::WriteError(const juce::File&)> write;
        size_t size;
        juce::uint32 crc;
    };
    const Case cases[] = {
        {"library.smralib", [&](const juce::File& f) { return solmira::file::LibraryFileWriter(*library).write(f); },
         263317u, 0x84b82e2fu},
        {"program.smraprog",
         [&](const juce::File& f) { return solmira::file::ProgramFileWriter(library->program(4)).write(f); }, 861u,
         0x4fd68687u},
        {"scale.smratuns",
         [&](const juce::File& f) { return solmira::file::TuneScaleFileWriter(library->tuneScale(1)).write(f); }, 938u,
         0x98754faeu},
        {"octave.smratuno",
         [&](const juce::File& f) { return solmira::file::TuneOctFileWriter(library->tuneOct(2)).write(f); }, 743u,
         0xa0ac9b81u},
        {"preset.smrapreset", [&](const juce::File& f) { return solmira::file::PresetFileWriter(*preset).write(f); },
         257150u, 0x2a0f151au},
    };

    juce::TemporaryFile folder;
    ASSERT_TRUE(folder.getFile().createDirectory());
    for (const auto& c : cases)
    {
        // SCOPED_TRACE names the failing file kind in any mismatch report.
        SCOPED_TRACE(c.name);
        const auto file = folder.getFile().getChildFile(c.name);
        ASSERT_EQ(c.write(file), solmira::file::WriteError::noError);
        juce::MemoryBlock bytes;
        ASSERT_TRUE(file.loadFileAsData(bytes));
        EXPECT_EQ(bytes.getSize(), c.size);
        EXPECT_EQ(crcOf(bytes), c.crc);
    }
    folder.getFile().deleteRecursively();

    // The serialized library (the copy the data model takes, the clipboard's payload) holds the
    // same documents.
    solmira::data::SerializedData block;
    // The serialized block is pinned separately, so a change in serialization shows up even if the
    // file writers still match.
    library->serialize(block);
    EXPECT_EQ(block.getSize(), 380324u);
    EXPECT_EQ(crcOf(block.getBlock()), 0x80a2cc6bu);
}
} // namespace
