/*
 * Imports the programs of the earlier editor's library file. The file is read whole into memory
 * and its top-level header checked. Each of the three blocks is then visited by jumping from
 * header to header. The program block goes to ProgramBlockReader, which fills a separate vector
 * that reaches the library only at the end.
 */
#include "file/container/TonewrightLibraryDataImporter.h"

#include "file/FileErrorCodes.h"
#include "file/container/TonewrightFileHeaderReaderWriter.h"
#include "file/container/TonewrightLibraryLayout.h"

#include <memory>
#include <vector>

namespace solmira::file
{
namespace
{
using Layout = TonewrightLibraryLayout;
using data::SerializedDataHeader;

// A text field: its bytes up to the first NUL, or all of them. The character set beyond ASCII is
// unknown; valid UTF-8 is taken as such, anything else one character per byte.
juce::String textField(const juce::uint8* bytes, std::size_t size)
{
    // A field with no NUL uses all size bytes; a 24-byte field holding "abc" and then NULs gives
    // length 3.
    std::size_t length = 0;
    while (length < size && bytes[length] != 0)
        ++length;

    const auto* chars = reinterpret_cast<const char*>(bytes);
    if (juce::CharPointer_UTF8::isValidString(chars, static_cast<int>(length)))
        return juce::String::fromUTF8(chars, static_cast<int>(length));

    // Each byte becomes the code point of the same value, so a lone byte 0xE9, which is invalid
    // UTF-8, becomes U+00E9.
    juce::String text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<juce::juce_wchar>(bytes[i]);
    return text;
}

// Fills the caller's vector in entry order, entry i into element i; the count check below makes
// the block's entries match the vector's programCount elements.
class ProgramBlockReader
{
public:
    ProgramBlockReader(juce::MemoryInputStream& inputToUse, std::vector<data::ProgramData>& programsToFill)
        : input(inputToUse)
        , programs(programsToFill)
    {
    }

    // Reads the block at the stream's position; the stream is then anywhere inside it.
    ReadError read()
    {
        TonewrightFileHeaderReaderWriter blockHeader;
        if (!blockHeader.read(input))
            return ReadError::invalidType4;
        if (blockHeader.header.count != static_cast<juce::uint32>(Layout::programCount))
            return ReadError::invalidProgramNumber;

        // Stops at the first bad entry; earlier elements are already overwritten, but only in the
        // vector, not the library.
        for (auto& program : programs)
        {
            const auto code = readEntry(program);
            if (code != ReadError::noError)
                return code;
        }
        return ReadError::noError;
    }

private:
    ReadError readEntry(data::ProgramData& program)
    {
        const auto entryStart = input.getPosition();
        TonewrightFileHeaderReaderWriter entryHeader;
        if (!entryHeader.read(input))
            return ReadError::invalidType5;
        if (entryHeader.header.tag != Layout::programEntryTag)
            return ReadError::invalidType6;

        const auto size = static_cast<juce::int64>(entryHeader.header.size);
        // The payload must hold every field and lie within the remaining data, so the text fields,
        // which end at byte 456, are read from inside it.
        if (size < static_cast<juce::int64>(Layout::entryPayloadSize) || size > input.getNumBytesRemaining())
            return ReadError::readData;

        const auto* payload = static_cast<const juce::uint8*>(input.getData()) + input.getPosition();
        program.copyRecord(payload + Layout::recordOffset);
        program.information.programmer = textField(payload + Layout::programmerOffset, Layout::programmerSize);
        program.information.comment = textField(payload + Layout::commentOffset, Layout::commentSize);

        // An entry at 1000 with size 480 puts the next one at 1000 + 32 + 480 = 1512, skipping any
        // payload bytes past the fields.
        input.setPosition(entryStart + static_cast<juce::int64>(SerializedDataHeader::headerSize) + size);
        return ReadError::noError;
    }

    juce::MemoryInputStream& input;
    std::vector<data::ProgramData>& programs;
};
} // namespace

TonewrightLibraryDataImporter::TonewrightLibraryDataImporter(data::LibraryData& libraryToFill)
    : library(libraryToFill)
{
}

ReadError TonewrightLibraryDataImporter::read(const juce::File& file)
{
    juce::FileInputStream fileInput(file);
    if (!file.existsAsFile() || !fileInput.openedOk())
        return ReadError::openFile;
    // Checked before anything is loaded; an oversized file reports the same code as a failed unzip
    // (14).
    if (fileInput.getTotalLength() > Layout::maxFileSize)
        return ReadError::failedToUncompressZipFile;

    juce::MemoryBlock contents;
    fileInput.readIntoMemoryBlock(contents);
    // Wraps contents without copying, so contents must outlive input, as it does here.
    juce::MemoryInputStream input(contents, false);

    TonewrightFileHeaderReaderWriter fileHeader;
    if (!fileHeader.read(input))
        return ReadError::invalidType2;
    if (fileHeader.header.tag != Layout::fileTag)
        return ReadError::invalidType3;

    // Filled apart from the library, so that a failure leaves the library as it was.
    std::vector<data::ProgramData> programs(static_cast<std::size_t>(Layout::programCount));
    // Set once a program block was read; three blocks of other kinds give 18 instead of empty
    // programs.
    bool foundPrograms = false;

    for (int block = 0; block < Layout::blockCount; ++block)
    {
        const auto blockStart = input.getPosition();
        TonewrightFileHeaderReaderWriter blockHeader;
        if (!blockHeader.read(input))
            return ReadError::invalidType1;

        if (blockHeader.header.tag == Layout::programBlockTag)
        {
            // Rewound because ProgramBlockReader reads the block header itself to check its count.
            input.setPosition(blockStart);
            const auto code = ProgramBlockReader(input, programs).read();
            if (code != ReadError::noError)
                return code;
            foundPrograms = true;
        }
        // Every block, including the program block, is left by its header's size, so wherever
        // ProgramBlockReader stopped does not matter.
        input.setPosition(blockStart + static_cast<juce::int64>(SerializedDataHeader::headerSize) +
                          static_cast<juce::int64>(blockHeader.header.size));
    }

    if (!foundPrograms)
        return ReadError::programDataMissing;

    // Reached only when all three blocks were walked without error.
    for (int i = 0; i < Layout::programCount; ++i)
        library.program(i) = programs[static_cast<std::size_t>(i)];
    return ReadError::noError;
}
} // namespace solmira::file
