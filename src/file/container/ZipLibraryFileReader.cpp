#include "file/container/ZipLibraryFileReader.h"

#include "base/XmlTagLookup.h"
#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"
#include "file/container/ContainerLayout.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

namespace solmira::file
{
namespace Layout = ContainerLayout;

namespace
{
juce::String childText(const juce::XmlElement& item, const char* tag)
{
    auto* child = base::findChildWithTag(item, tag);
    return child != nullptr ? child->getAllSubText() : juce::String();
}

bool hasChildren(const juce::XmlElement& item, const char* first, const char* second)
{
    return base::findChildWithTag(item, first) != nullptr && base::findChildWithTag(item, second) != nullptr;
}

// Loads one record-and-information pair: missing entries give missingCode, a record entry
// shorter than the record gives shortCode, a rejected document informationCode.
template <class Item, class InformationReaderWriter>
int loadPair(const MemoryBasedZipUncompressor& archive, Item& item, size_t recordSize, int missingCode, int shortCode,
             int informationCode)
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
    if (uncompressor.getNumEntries() == 0)
        return readErrorFailedToUncompressZipFile;

    // The table of contents is inflated first and parsed while the other entries are inflated.
    uncompressor.uncompressEntry(Layout::fileInformationEntry);
    std::unique_ptr<juce::XmlElement> document;
    const auto parseFileInformation = [this, &document]
    {
        const auto* fileInformation = uncompressor.getEntryData(Layout::fileInformationEntry);
        document = data::XmlTextFormat::parse(
            fileInformation != nullptr
                ? data::XmlTextFormat::decode(fileInformation->getData(), fileInformation->getSize())
                : juce::String());
    };
    if (uncompressor.uncompressAll(parseFileInformation).isNotEmpty())
        return readErrorFailedToUncompressZipFile;
    if (document == nullptr)
        return readErrorFailedToParseXmlDocument;
    if (document->getTagName() != Layout::rootTag)
        return readErrorInvalidXmlDocument;

    const auto* product = base::findChildWithTag(*document, Layout::productTag);
    const auto* contents = base::findChildWithTag(*document, Layout::contentsTag);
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
        if (tag == Layout::liveSetTag && withLiveSets && base::findChildWithTag(*item, Layout::fileTag) != nullptr)
            liveSetEntries.push_back({childText(*item, Layout::fileTag), {}});
        else if (tag == Layout::presetInformationTag && base::findChildWithTag(*item, Layout::fileTag) != nullptr)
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
    for (auto& item : liveSetEntries)
    {
        const auto* entry = uncompressor.getEntryData(item.fileName);
        if (entry == nullptr)
            return readErrorLiveSetDataMissing;
        if (!data::LiveSetDataXmlReaderWriter::readText(data::XmlTextFormat::decode(entry->getData(), entry->getSize()),
                                                        item.data))
            return readErrorFailedToReadLiveSetData;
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
        if (const auto code = loadPair<ProgramFileInformation, data::ProgramInformationXmlReaderWriter>(
                uncompressor, item, data::ProgramRecordLayout::recordSize, readErrorProgramDataMissing,
                readErrorFailedToReadProgramBinary, readErrorFailedToReadProgramInformation))
            return code;

    for (auto& item : tuneScales)
        if (const auto code = loadPair<TuneScaleFileInformation, data::TuneScaleInformationXmlReaderWriter>(
                uncompressor, item, data::TuneScaleData::recordSize, readErrorTuneScaleDataMissing,
                readErrorFailedToReadTuneScaleBinary, readErrorFailedToReadTuneScaleInformation))
            return code;

    for (auto& item : tuneOcts)
        if (const auto code = loadPair<TuneOctFileInformation, data::TuneOctInformationXmlReaderWriter>(
                uncompressor, item, data::TuneOctData::recordSize, readErrorTuneOctDataMissing,
                readErrorFailedToReadTuneOctBinary, readErrorFailedToReadTuneOctInformation))
            return code;

    return readErrorNoError;
}
} // namespace solmira::file
