#pragma once

#include "file/FileErrorCodes.h"
#include "file/unit/UnitHeaderLayout.h"

namespace solmira::file
{
/** Reads a unit package: a ZIP archive whose first entry names the top folder, which holds
    "manifest.json" and "payload.bin". Used once, on the message thread.
*/
class ZipUserUnitFileReader
{
public:
    /** The file is read only by read(). */
    explicit ZipUserUnitFileReader(const juce::File& file);

    /** 0 with the header and payload held; 14 when the archive cannot be read, 35 without a top
        folder or with fewer than two entries, 36 without the manifest, 37 without the payload,
        38 when the manifest is not valid (getMessage tells why). */
    ReadError read();

    /** The diagnostic text of the last failure, or the manifest's warnings after a success;
        "Unitialized." before the first read. */
    const juce::String& getMessage() const noexcept { return message; }

    const UnitHeaderLayout::Bytes& getHeader() const noexcept { return header; }
    const juce::MemoryBlock& getPayload() const noexcept { return payload; }

private:
    juce::File file;
    juce::String message{"Unitialized."};
    UnitHeaderLayout::Bytes header{};
    juce::MemoryBlock payload;

    JUCE_DECLARE_NON_COPYABLE(ZipUserUnitFileReader)
};
} // namespace solmira::file
