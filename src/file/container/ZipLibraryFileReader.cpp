#include "file/container/ZipLibraryFileReader.h"

#include "base/XmlTagLookup.h"
#include "data/library/FavoriteDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"
#include "file/container/ContainerLayout.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

namespace x40718_file
{
namespace Layout = ContainerLayout;

namespace
{
juce::String childText(const juce::XmlElement& item, const char* tag)
{
    auto* child = file::findChildWithTag(item, tag);
    return child != nullptr ? child->getAllSubText() : juce::String();
}

bool hasChildren(const juce::XmlElement& item, const char* first, const char* second)
{
    return file::findChildWithTag(item, first) != nullptr && file::findChildWithTag(item, second) != nullptr;
}

// Loads one record-and-information pair: missing entries give missingCode, a record entry
// shorter than the record gives shortCode, a rejected document informationCode.
template <class Item, class InformationReaderWriter>
int loadPair(const file::MemoryBasedZipUncompressor& archive, Item& item, size_t recordSize, int missingCode,
             int shortCode, int informationCode)
{
    const auto* record = archive.getEntryData(item.binaryFileName);
    const auto* information = archive.getEntryData(item.informationFileName);
    if (record == nullptr || information == nullptr)
        return missingCode;
    if (record->getSize() < recordSize)
        return shortCode;

    item.data.setRecord(record->getData(), recordSize);
    const auto text = data::XmlTextFormat::decode(information->getData(), information->getSize());
    return InformationReaderWriter::readText(text, item.data.information) ? readErrorNoError : informationCode;
}
} // namespace

ZipLibraryFileReader::ZipLibraryFileReader(const juce::File& file)
    : uncompressor(file)
{
}

int ZipLibraryFileReader::read()
{
    if (uncompressor.getNumEntries() == 0 || uncompressor.uncompressAll().isNotEmpty())
        return readErrorFailedToUncompressZipFile;

    const auto* fileInformation = uncompressor.getEntryData(Layout::fileInformationEntry);
    const auto text = fileInformation != nullptr
                          ? data::XmlTextFormat::decode(fileInformation->getData(), fileInformation->getSize())
                          : juce::String();
    const auto document = data::XmlTextFormat::parse(text);
    if (document == nullptr)
        return readErrorFailedToParseXmlDocument;
    if (document->getTagName() != Layout::rootTag)
        return readErrorInvalidXmlDocument;

    const auto* product = file::findChildWithTag(*document, Layout::productTag);
    const auto* contents = file::findChildWithTag(*document, Layout::contentsTag);
    if (product == nullptr || contents == nullptr)
        return readErrorInvalidXmlDocument;

    const auto productText = product->getAllSubText();
    if (productText.contains(Layout::ownProduct))
        return readContents(*contents, true);
    for (const auto* sibling : Layout::siblingProducts)
        if (productText.contains(sibling))
            return readContents(*contents, false);
    return readErrorDifferentTargetDevice;
}

int ZipLibraryFileReader::readContents(const juce::XmlElement& contents, bool withLiveSets)
{
    for (const auto* item : contents.getChildIterator())
    {
        const auto& tag = item->getTagName();
        if (tag == Layout::liveSetTag && withLiveSets && file::findChildWithTag(*item, Layout::fileTag) != nullptr)
            favorites.push_back({childText(*item, Layout::fileTag), {}});
        else if (tag == Layout::presetInformationTag && file::findChildWithTag(*item, Layout::fileTag) != nullptr)
            presetInformations.push_back({childText(*item, Layout::fileTag), {}});
        else if (tag == Layout::programTag && hasChildren(*item, Layout::informationTag, Layout::programRecordTag))
            programs.push_back(
                {childText(*item, Layout::informationTag), childText(*item, Layout::programRecordTag), {}});
        else if (tag == Layout::tuneScaleTag && hasChildren(*item, Layout::informationTag, Layout::tuneScaleRecordTag))
            tuneScales.push_back(
                {childText(*item, Layout::informationTag), childText(*item, Layout::tuneScaleRecordTag), {}});
        else if (tag == Layout::tuneOctTag && hasChildren(*item, Layout::informationTag, Layout::tuneOctRecordTag))
            tuneOcts.push_back(
                {childText(*item, Layout::informationTag), childText(*item, Layout::tuneOctRecordTag), {}});
    }
    return loadItems();
}

int ZipLibraryFileReader::loadItems()
{
    for (auto& item : favorites)
    {
        const auto* entry = uncompressor.getEntryData(item.fileName);
        if (entry == nullptr)
            return readErrorLivesetDataMissing;
        if (!x40718_data::FavoriteDataXmlReaderWriter::readText(
                data::XmlTextFormat::decode(entry->getData(), entry->getSize()), item.data))
            return readErrorFailedToReadLivesetData;
    }

    for (auto& item : presetInformations)
    {
        const auto* entry = uncompressor.getEntryData(item.fileName);
        if (entry == nullptr)
            return readErrorPresetInformationMissing;
        if (!PresetInformationXmlReaderWriter::readText(data::XmlTextFormat::decode(entry->getData(), entry->getSize()),
                                                        item.data))
            return readErrorFailedToReadPresetInformation;
    }

    for (auto& item : programs)
        if (const auto code = loadPair<ProgramFileInformation, x40718_data::ProgramInformationXmlReaderWriter>(
                uncompressor, item, x40718_data::ProgramRecordLayout::recordSize, readErrorProgramDataMissing,
                readErrorFailedToReadProgramBinary, readErrorFailedToReadProgramInformation))
            return code;

    for (auto& item : tuneScales)
        if (const auto code = loadPair<TuneScaleFileInformation, x40718_data::TuneScaleInformationXmlReaderWriter>(
                uncompressor, item, x40718_data::TuneScaleData::recordSize, readErrorTuneScaleDataMissing,
                readErrorFailedToReadTuneScaleBinary, readErrorFailedToReadTuneScaleInformation))
            return code;

    for (auto& item : tuneOcts)
        if (const auto code = loadPair<TuneOctFileInformation, x40718_data::TuneOctInformationXmlReaderWriter>(
                uncompressor, item, x40718_data::TuneOctData::recordSize, readErrorTuneOctDataMissing,
                readErrorFailedToReadTuneOctBinary, readErrorFailedToReadTuneOctInformation))
            return code;

    return readErrorNoError;
}
} // namespace x40718_file
