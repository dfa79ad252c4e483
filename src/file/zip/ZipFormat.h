#pragma once

#include <juce_core/juce_core.h>

namespace solmira::file
{
/** The parts of the PKWARE ZIP layout that the archive builder writes and the uncompressor reads:
    record signatures, fixed record sizes, field offsets and the fixed values this system writes.
    All numbers are little-endian.
*/
namespace ZipFormat
{
constexpr juce::uint32 localHeaderSignature = 0x04034b50;
constexpr juce::uint32 centralHeaderSignature = 0x02014b50;
constexpr juce::uint32 endRecordSignature = 0x06054b50;

constexpr int localHeaderSize = 30;
constexpr int centralHeaderSize = 46;
constexpr int endRecordSize = 22;

// Local file header fields.
constexpr int localNameLength = 26;
constexpr int localExtraLength = 28;

// Central directory entry fields.
constexpr int centralVersionNeeded = 6;
constexpr int centralFlags = 8;
constexpr int centralMethod = 10;
constexpr int centralCrc = 16;
constexpr int centralCompressedSize = 20;
constexpr int centralUncompressedSize = 24;
constexpr int centralNameLength = 28;
constexpr int centralExtraLength = 30;
constexpr int centralCommentLength = 32;
constexpr int centralDiskStart = 34;
constexpr int centralLocalHeaderOffset = 42;

// End of central directory record fields.
constexpr int endDiskNumber = 4;
constexpr int endDirectoryDisk = 6;
constexpr int endEntriesOnDisk = 8;
constexpr int endTotalEntries = 10;
constexpr int endDirectorySize = 12;
constexpr int endDirectoryOffset = 16;

/** The end record sits at most this far from the end: its own size plus the longest comment. */
constexpr int maximumEndRecordDistance = endRecordSize + 0xffff;

constexpr juce::uint16 methodStored = 0;
constexpr juce::uint16 methodDeflated = 8;

// Values this system writes for every entry.
constexpr juce::uint16 versionMadeBy = 20;
constexpr juce::uint16 versionNeeded = 10;
constexpr juce::uint16 flagsWritten = 0;
constexpr juce::uint16 dosTime = 0x0000; // 00:00:00
constexpr juce::uint16 dosDate = 0x4221; // 1 January 2013

// General purpose flag bits that matter when reading archives of other tools.
constexpr juce::uint16 flagEncrypted = 0x0001;
constexpr juce::uint16 flagStrongEncryption = 0x0040;

/** A 16- or 32-bit field that holds this value points to a ZIP64 record. */
constexpr juce::uint16 zip64Marker16 = 0xffff;
constexpr juce::uint32 zip64Marker32 = 0xffffffff;
/** The version needed to extract from ZIP64 archives onwards. */
constexpr juce::uint16 firstZip64Version = 45;
} // namespace ZipFormat
} // namespace solmira::file
