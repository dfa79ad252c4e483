/*
 * Manages installed presets as files in one folder plus an XML index held in memory.
 * importPresetFile reads a file as a preset to learn its DataID, copies its bytes into the folder
 * and appends an index entry. getPresetFile maps a position among the index's Preset children back
 * to a file. Every name taken from the index or a DataID passes through toSafeFileName before it
 * reaches the folder. A null index, from a file too large or unparseable, gives zero presets and
 * failed imports.
 */
#include "file/container/PresetFileManager.h"

#include "base/SettingsFolder.h"
#include "base/XmlTagLookup.h"
#include "data/library/PresetData.h"
#include "data/serialization/XmlTextFormat.h"
#include "file/FileErrorCodes.h"
#include "file/SafeFileReplacement.h"
#include "file/container/PresetFileReader.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

namespace solmira::file
{
namespace
{
constexpr const char* indexRootTag = "solmira_PresetInformation";
constexpr const char* presetTag = "Preset";
constexpr const char* dataIdTag = "DataID";
constexpr const char* fileTag = "File";
constexpr const char* fallbackFileName = "Preset";
/** Leaves room for the extension within the usual 255-byte limit of a file name. */
constexpr int maximumNameLength = 120;

juce::String childText(const juce::XmlElement& preset, const char* tag)
{
    auto* child = base::findChildWithTag(preset, tag);
    return child != nullptr ? child->getAllSubText() : juce::String();
}
} // namespace

PresetFileManager::PresetFileManager()
    : folder(getPresetFolder())
{
    folder.createDirectory();
    const auto indexFile = folder.getChildFile(indexFileName);
    // An index larger than the unzipper's entry limit is not read at all, leaving index null just
    // like one that does not parse.
    if (!indexFile.existsAsFile())
        index = std::make_unique<juce::XmlElement>(indexRootTag);
    else if (indexFile.getSize() <= MemoryBasedZipUncompressor::maximumEntrySize)
        index = data::XmlTextFormat::parse(indexFile.loadFileAsString());
}

PresetFileManager::~PresetFileManager() = default;

juce::File PresetFileManager::getPresetFolder()
{
    return base::getSettingsFolder().getChildFile(folderName);
}

juce::String PresetFileManager::toSafeFileName(const juce::String& name)
{
    juce::String safe;
    // The name is cut to 120 characters before replacing and trimming, e.g. "a/b\c" becomes
    // "a_b_c". " .. " trims to "..", which is only dots and gives "Preset", as does an empty name.
    for (auto character : name.substring(0, maximumNameLength))
        safe << (character < 0x20 || character == 0x7f || character == '/' || character == '\\' ? juce::juce_wchar('_')
                                                                                                : character);
    safe = safe.trim();
    if (safe.isEmpty() || safe.containsOnly("."))
        return fallbackFileName;
    return safe;
}

int PresetFileManager::getNumPresets() const
{
    int count = 0;
    if (index != nullptr)
        for (auto* child : index->getChildIterator())
            count += child->getTagName() == presetTag ? 1 : 0;
    return count;
}

juce::File PresetFileManager::getPresetFile(int presetIndex) const
{
    if (index == nullptr || presetIndex < 0)
        return {};
    int count = 0;
    for (auto* child : index->getChildIterator())
        if (child->getTagName() == presetTag && count++ == presetIndex)
            return folder.getChildFile(toSafeFileName(childText(*child, fileTag)));
    return {};
}

// Dereferences index unchecked; importPresetFile tests it for null before calling.
juce::XmlElement* PresetFileManager::findPreset(const juce::String& dataID) const
{
    for (auto* child : index->getChildIterator())
        if (child->getTagName() == presetTag && childText(*child, dataIdTag) == dataID)
            return child;
    return nullptr;
}

bool PresetFileManager::saveIndex() const
{
    const auto text = data::XmlTextFormat::toText(*index);
    return SafeFileReplacement::write(folder.getChildFile(indexFileName), text.toRawUTF8(), text.getNumBytesAsUTF8()) ==
           WriteError::noError;
}

bool PresetFileManager::importPresetFile(const juce::File& file)
{
    if (index == nullptr)
        return false;

    auto preset = std::make_unique<data::PresetData>();
    juce::MemoryBlock bytes;
    // The preset is parsed only to prove the file is a readable preset and to learn its DataID.
    // The raw bytes are what get stored, so the installed copy is the file itself.
    if (PresetFileReader(*preset).read(file) != ReadError::noError || !file.loadFileAsData(bytes))
        return false;
    folder.createDirectory();

    const auto& dataID = preset->information.dataID;
    if (auto* listed = findPreset(dataID))
    {
        const auto target = folder.getChildFile(toSafeFileName(childText(*listed, fileTag)));
        return SafeFileReplacement::write(target, bytes.getData(), bytes.getSize()) == WriteError::noError;
    }

    // Two DataIDs may reduce to the same name; the newer preset then gets a name of its own.
    auto target = folder.getChildFile(toSafeFileName(dataID) + installedExtension);
    // On a clash, getNonexistentChildFile gives a fresh name with a number in brackets added to
    // the DataID name.
    if (target.exists() || target.getFileName() == indexFileName)
        target = folder.getNonexistentChildFile(toSafeFileName(dataID), installedExtension, true);
    if (SafeFileReplacement::write(target, bytes.getData(), bytes.getSize()) != WriteError::noError)
        return false;

    auto* entry = index->createNewChildElement(presetTag);
    entry->createNewChildElement(dataIdTag)->addTextElement(dataID);
    entry->createNewChildElement(fileTag)->addTextElement(target.getFileName());
    // If the index cannot be saved, the new entry and the new file are removed again, so memory,
    // index file and folder agree.
    if (saveIndex())
        return true;

    index->removeChildElement(entry, true);
    target.deleteFile();
    return false;
}

bool PresetFileManager::installFromMemory(const void* data, size_t size)
{
    // A private, uniquely named file: a fixed name in the shared temporary folder could be
    // planted by someone else.
    juce::TemporaryFile temporary(".smrapreset");
    // The temporary file is deleted when temporary goes out of scope, after importPresetFile has
    // copied its bytes.
    return temporary.getFile().replaceWithData(data, size) && importPresetFile(temporary.getFile());
}

bool PresetFileManager::uninstallAllPresets()
{
    // The in-memory index is reset before the folder check, so the manager reports no presets even
    // when there was no folder and false is returned.
    index = std::make_unique<juce::XmlElement>(indexRootTag);
    if (!folder.isDirectory())
        return false;
    folder.deleteRecursively(false);
    return true;
}
} // namespace solmira::file
