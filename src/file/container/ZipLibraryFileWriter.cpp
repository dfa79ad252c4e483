#include "file/container/ZipLibraryFileWriter.h"

#include "data/library/FavoriteDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"
#include "file/SafeFileReplacement.h"
#include "file/container/ContainerLayout.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

namespace x40718_file
{
namespace Layout = ContainerLayout;

namespace
{
juce::String baseName(const char* prefix, size_t itemsBefore)
{
    return prefix + juce::String(static_cast<int>(itemsBefore)).paddedLeft('0', 3);
}

void addListedItem(juce::XmlElement& contents, const char* tag, const char* childTag, const juce::String& text)
{
    contents.createNewChildElement(tag)->createNewChildElement(childTag)->addTextElement(text);
}

void addPairItem(juce::XmlElement& contents, const char* tag, const char* recordTag, const juce::String& base,
                 const char* informationSuffix, const char* recordSuffix)
{
    auto* item = contents.createNewChildElement(tag);
    item->createNewChildElement(Layout::informationTag)->addTextElement(base + informationSuffix);
    item->createNewChildElement(recordTag)->addTextElement(base + recordSuffix);
}
} // namespace

void ZipLibraryFileWriter::addDocument(const juce::String& entryName, const juce::String& text)
{
    builder.addEntry(entryName, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()),
                     Layout::compressionLevel);
}

void ZipLibraryFileWriter::addRecord(const juce::String& entryName, const void* bytes, size_t size)
{
    builder.addEntry(entryName, juce::MemoryBlock(bytes, size), Layout::compressionLevel);
}

bool ZipLibraryFileWriter::addFavoriteData(const x40718_data::FavoriteData& liveSets)
{
    addDocument(Layout::liveSetEntry, x40718_data::FavoriteDataXmlReaderWriter::toText(liveSets));
    favorites.push_back({Layout::liveSetEntry});
    return true;
}

bool ZipLibraryFileWriter::addPresetInformation(const x40718_data::PresetInformation& information)
{
    addDocument(Layout::presetInformationEntry, PresetInformationXmlReaderWriter::toText(information));
    presetInformations.push_back({Layout::presetInformationEntry});
    return true;
}

bool ZipLibraryFileWriter::addProgramData(const x40718_data::ProgramData& program)
{
    const auto base = baseName(Layout::programPrefix, programs.size());
    const auto& record = program.getRecord();
    addRecord(base + Layout::programRecordSuffix, record.data(), record.size());
    addDocument(base + Layout::programInformationSuffix,
                x40718_data::ProgramInformationXmlReaderWriter::toText(program.information));
    programs.push_back({base});
    return true;
}

bool ZipLibraryFileWriter::addTuneScaleData(const x40718_data::TuneScaleData& tuning)
{
    const auto base = baseName(Layout::tuneScalePrefix, tuneScales.size());
    const auto& record = tuning.getRecord();
    addRecord(base + Layout::tuneScaleRecordSuffix, record.data(), record.size());
    addDocument(base + Layout::tuneScaleInformationSuffix,
                x40718_data::TuneScaleInformationXmlReaderWriter::toText(tuning.information));
    tuneScales.push_back({base});
    return true;
}

bool ZipLibraryFileWriter::addTuneOctData(const x40718_data::TuneOctData& tuning)
{
    const auto base = baseName(Layout::tuneOctPrefix, tuneOcts.size());
    const auto& record = tuning.getRecord();
    addRecord(base + Layout::tuneOctRecordSuffix, record.data(), record.size());
    addDocument(base + Layout::tuneOctInformationSuffix,
                x40718_data::TuneOctInformationXmlReaderWriter::toText(tuning.information));
    tuneOcts.push_back({base});
    return true;
}

std::unique_ptr<juce::XmlElement> ZipLibraryFileWriter::createFileInformation(bool listLiveSets) const
{
    auto root = std::make_unique<juce::XmlElement>(Layout::rootTag);
    root->createNewChildElement(Layout::productTag)->addTextElement(Layout::ownProduct);
    auto* contents = root->createNewChildElement(Layout::contentsTag);

    auto count = [](const std::vector<FileInformation>& list) { return static_cast<int>(list.size()); };
    if (listLiveSets)
        contents->setAttribute(Layout::numLiveSetAttribute, count(favorites));
    contents->setAttribute(Layout::numProgramAttribute, count(programs));
    contents->setAttribute(Layout::numPresetInformationAttribute, count(presetInformations));
    contents->setAttribute(Layout::numTuneScaleAttribute, count(tuneScales));
    contents->setAttribute(Layout::numTuneOctAttribute, count(tuneOcts));

    if (listLiveSets)
        for (const auto& item : favorites)
            addListedItem(*contents, Layout::liveSetTag, Layout::fileTag, item.name);
    for (const auto& item : presetInformations)
        addListedItem(*contents, Layout::presetInformationTag, Layout::fileTag, item.name);
    for (const auto& item : programs)
        addPairItem(*contents, Layout::programTag, Layout::programRecordTag, item.name,
                    Layout::programInformationSuffix, Layout::programRecordSuffix);
    for (const auto& item : tuneScales)
        addPairItem(*contents, Layout::tuneScaleTag, Layout::tuneScaleRecordTag, item.name,
                    Layout::tuneScaleInformationSuffix, Layout::tuneScaleRecordSuffix);
    for (const auto& item : tuneOcts)
        addPairItem(*contents, Layout::tuneOctTag, Layout::tuneOctRecordTag, item.name,
                    Layout::tuneOctInformationSuffix, Layout::tuneOctRecordSuffix);
    return root;
}

int ZipLibraryFileWriter::write(const juce::File& file, bool listLiveSets)
{
    addDocument(Layout::fileInformationEntry, data::XmlTextFormat::toText(*createFileInformation(listLiveSets)));

    juce::MemoryOutputStream archive;
    if (!builder.writeToStream(archive))
        return writeErrorWriteData;
    return file::SafeFileReplacement::write(file, archive.getData(), archive.getDataSize());
}

int ZipLibraryFileWriter::writeFile(const juce::File& file)
{
    return write(file, true);
}

int ZipLibraryFileWriter::writeTuningFile(const juce::File& file)
{
    return write(file, false);
}
} // namespace x40718_file
