/*
 * Opens a unit package by inflating the whole ZIP archive, taking the top folder from the first
 * entry's name, then looking up manifest.json and payload.bin inside that folder. The manifest
 * text, stripped of a leading UTF-8 byte order mark, goes to parseUnitManifest, which writes its
 * diagnostics into message. Each failed step sets message and returns its own ReadError. Header
 * and payload are stored only when every step passes.
 */
#include "file/unit/ZipUserUnitFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/unit/UnitManifestParser.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <boost/regex.hpp>

#include <cstring>

namespace solmira::file
{
namespace
{
constexpr const char* manifestName = "manifest.json";
constexpr const char* payloadName = "payload.bin";
constexpr int minimumEntries = 2;
constexpr const char* utf8ByteOrderMark = "\xEF\xBB\xBF";

// The part of an entry name up to and including its first "/", or an empty text.
juce::String topFolderOf(const juce::String& entryName)
{
    // For example, "Pack/manifest.json" gives "Pack/" and "payload.bin", which has no slash, gives
    // an empty text.
    static const boost::regex pattern("([^/]+/).*");
    const std::string name = entryName.toStdString();
    boost::smatch match;
    return boost::regex_search(name, match, pattern) ? juce::String(match[1].str()) : juce::String();
}
} // namespace

ZipUserUnitFileReader::ZipUserUnitFileReader(const juce::File& packageFile)
    : file(packageFile)
{
}

ReadError ZipUserUnitFileReader::read()
{
    MemoryBasedZipUncompressor zip(file);
    // An unreadable or oversized file shows no entries. Inflating everything first means that each
    // getEntryData below returns nullptr only for a missing name.
    if (zip.getNumEntries() == 0 || zip.uncompressAll().isNotEmpty())
    {
        message = "The package is not a readable ZIP archive.";
        return ReadError::failedToUncompressZipFile;
    }

    // Only the first entry's name fixes the folder. With fewer than minimumEntries entries there
    // can be no manifest and payload pair, so the folder is left empty.
    const auto folder = zip.getNumEntries() < minimumEntries ? juce::String() : topFolderOf(zip.getEntryName(0));
    if (folder.isEmpty())
    {
        message = "The package has no top folder with a manifest and a payload.";
        return ReadError::invalidUserUnitFile;
    }

    const auto* manifest = zip.getEntryData(folder + manifestName);
    if (manifest == nullptr)
    {
        message = "The package has no " + folder + manifestName + ".";
        return ReadError::userUnitFileMissingManifest;
    }
    const auto* payloadEntry = zip.getEntryData(folder + payloadName);
    if (payloadEntry == nullptr)
    {
        message = "The package has no " + folder + payloadName + ".";
        return ReadError::userUnitFileMissingPayload;
    }

    // Decoded as UTF-8 text: a byte order mark, as some editors write one, is not part of the JSON.
    std::string manifestText(static_cast<const char*>(manifest->getData()), manifest->getSize());
    // Tests whether the text starts with the mark. It is removed only at the very start.
    if (manifestText.rfind(utf8ByteOrderMark, 0) == 0)
        manifestText.erase(0, std::strlen(utf8ByteOrderMark));
    // On failure the parser's own text stays in message.
    const auto parsed = parseUnitManifest(manifestText, message);
    if (!parsed)
        return ReadError::failedToParseUserUnitManifest;

    header = *parsed;
    // Copies the block, because the uncompressor that owns the inflated bytes is destroyed on
    // return.
    payload = *payloadEntry;
    return ReadError::noError;
}
} // namespace solmira::file
