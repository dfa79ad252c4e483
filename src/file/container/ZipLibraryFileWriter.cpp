#include "file/container/ZipLibraryFileWriter.h"

#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextWriter.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"
#include "file/SafeFileReplacement.h"
#include "file/container/ContainerLayout.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

namespace solmira::file
{
namespace Layout = ContainerLayout;

namespace
{
juce::String baseName(const char* prefix, size_t itemsBefore)
{
    return prefix + juce::String(static_cast<int>(itemsBefore)).paddedLeft('0', 3);
}

void addListedItem(data::XmlTextWriter& contents, const char* tag, const char* childTag, const juce::String& text)
{
    contents.openElement(tag);
    contents.textElement(childTag, text);
    contents.closeElement();
}

void addPairItem(data::XmlTextWriter& contents, const char* tag, const char* recordTag, const juce::String& base,
                 const char* informationSuffix, const char* recordSuffix)
{
    contents.openElement(tag);
    contents.textElement(Layout::informationTag, base + informationSuffix);
    contents.textElement(recordTag, base + recordSuffix);
    contents.closeElement();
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

bool ZipLibraryFileWriter::addLiveSetData(const data::LiveSetData& liveSets)
{
    addDocument(Layout::liveSetEntry, data::LiveSetDataXmlReaderWriter::toText(liveSets));
    liveSetEntries.push_back({Layout::liveSetEntry});
    return true;
}

bool ZipLibraryFileWriter::addPresetInformation(const data::PresetInformation& information)
{
    addDocument(Layout::presetInformationEntry, PresetInformationXmlReaderWriter::toText(information));
    presetInformations.push_back({Layout::presetInformationEntry});
    return true;
}

bool ZipLibraryFileWriter::addProgramData(const data::ProgramData& program)
{
    const auto base = baseName(Layout::programPrefix, programs.size());
    const auto& record = program.getRecord();
    addRecord(base + Layout::programRecordSuffix, record.data(), record.size());
    addDocument(base + Layout::programInformationSuffix,
                data::ProgramInformationXmlReaderWriter::toText(program.information));
    programs.push_back({base});
    return true;
}

bool ZipLibraryFileWriter::addTuneScaleData(const data::TuneScaleData& tuning)
{
    const auto base = baseName(Layout::tuneScalePrefix, tuneScales.size());
    const auto& record = tuning.getRecord();
    addRecord(base + Layout::tuneScaleRecordSuffix, record.data(), record.size());
    addDocument(base + Layout::tuneScaleInformationSuffix,
                data::TuneScaleInformationXmlReaderWriter::toText(tuning.information));
    tuneScales.push_back({base});
    return true;
}

bool ZipLibraryFileWriter::addTuneOctData(const data::TuneOctData& tuning)
{
    const auto base = baseName(Layout::tuneOctPrefix, tuneOcts.size());
    const auto& record = tuning.getRecord();
    addRecord(base + Layout::tuneOctRecordSuffix, record.data(), record.size());
    addDocument(base + Layout::tuneOctInformationSuffix,
                data::TuneOctInformationXmlReaderWriter::toText(tuning.information));
    tuneOcts.push_back({base});
    return true;
}

juce::String ZipLibraryFileWriter::createFileInformation(bool listLiveSets) const
{
    data::XmlTextWriter document(Layout::rootTag);
    document.textElement(Layout::productTag, Layout::ownProduct);

    auto count = [](const std::vector<FileInformation>& list) { return juce::String(static_cast<int>(list.size())); };
    std::vector<data::XmlTextWriter::Attribute> counts;
    if (listLiveSets)
        counts.push_back({Layout::numLiveSetAttribute, count(liveSetEntries)});
    counts.push_back({Layout::numProgramAttribute, count(programs)});
    counts.push_back({Layout::numPresetInformationAttribute, count(presetInformations)});
    counts.push_back({Layout::numTuneScaleAttribute, count(tuneScales)});
    counts.push_back({Layout::numTuneOctAttribute, count(tuneOcts)});
    document.openElement(Layout::contentsTag, counts);

    if (listLiveSets)
        for (const auto& item : liveSetEntries)
            addListedItem(document, Layout::liveSetTag, Layout::fileTag, item.name);
    for (const auto& item : presetInformations)
        addListedItem(document, Layout::presetInformationTag, Layout::fileTag, item.name);
    for (const auto& item : programs)
        addPairItem(document, Layout::programTag, Layout::programRecordTag, item.name, Layout::programInformationSuffix,
                    Layout::programRecordSuffix);
    for (const auto& item : tuneScales)
        addPairItem(document, Layout::tuneScaleTag, Layout::tuneScaleRecordTag, item.name,
                    Layout::tuneScaleInformationSuffix, Layout::tuneScaleRecordSuffix);
    for (const auto& item : tuneOcts)
        addPairItem(document, Layout::tuneOctTag, Layout::tuneOctRecordTag, item.name, Layout::tuneOctInformationSuffix,
                    Layout::tuneOctRecordSuffix);
    return document.toText();
}

int ZipLibraryFileWriter::write(const juce::File& file, bool listLiveSets)
{
    addDocument(Layout::fileInformationEntry, createFileInformation(listLiveSets));

    juce::MemoryOutputStream archive;
    if (!builder.writeToStream(archive))
        return writeErrorWriteData;
    return SafeFileReplacement::write(file, archive.getData(), archive.getDataSize());
}

int ZipLibraryFileWriter::writeFile(const juce::File& file)
{
    return write(file, true);
}

int ZipLibraryFileWriter::writeTuningFile(const juce::File& file)
{
    return write(file, false);
}
} // namespace solmira::file
