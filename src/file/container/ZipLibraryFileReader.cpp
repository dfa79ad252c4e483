/*
 * Reads one of our ZIP containers. The archive is inflated whole in memory, and the table of
 * contents is parsed as soon as its entry is out. The product named there decides whether the
 * archive is ours, with live sets, or a sibling's. readContents sorts the listed items into one
 * vector per kind. loadItems then fills each item from its entries, kind after kind, and stops at
 * the first failure.
 */
#include "file/container/ZipLibraryFileReader.h"

#include "base/XmlTagLookup.h"
#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"
#include "file/container/ContainerLayout.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

namespace solmira::file
{
namespace Layout = ContainerLayout;

namespace
{
// The child's whole text, or an empty string when there is no such child.
juce::String childText(const juce::XmlElement& item, const char* tag)
{
    auto* child = base::findChildWithTag(item, tag);
    return child != nullptr ? child->getAllSubText() : juce::String();
}

bool hasChildren(const juce::XmlElement& item, const char* first, const char* second)
{
    return base::findChildWithTag(item, first) != nullptr && base::findChildWithTag(item, second) != nullptr;
}

// Lists item when it is an entry of the kind named by names.
template <class Item>
void listRecordItem(std::vector<Item>& items, const juce::XmlElement& item, const Layout::RecordItemNames& names)
{
    // An item lacking either child is skipped silently rather than failing the read; its entries
    // are then never looked for.
    if (item.getTagName() == names.tag && hasChildren(item, Layout::informationTag, names.recordTag))
        items.push_back({childText(item, Layout::informationTag), childText(item, names.recordTag), {}});
}

// Loads the items stored as one XML document each: a missing entry gives missing, a rejected
// document failed.
template <class ReaderWriter, class Item>
ReadError loadDocumentItems(const MemoryBasedZipUncompressor& archive, std::vector<Item>& items, ReadError missing,
                            ReadError failed)
{
    // Stops at the first failing item; items before it keep their loaded data, later ones stay
    // default.
    for (auto& item : items)
    {
        const auto* entry = archive.getEntryData(item.fileName);
        if (entry == nullptr)
            return missing;
        if (!ReaderWriter::readText(data::XmlTextFormat::decode(entry->getData(), entry->getSize()), item.data))
            return failed;
    }
    return ReadError::noError;
}

// The codes of one record-and-information kind: both entries missing, a record entry shorter than
// the record, a rejected information document.
struct RecordItemCodes
{
    ReadError missing, shortRecord, information;
};

// Fills each listed item from its record entry and its information document; the record is cut to
// recordSize, so a longer entry keeps only its first recordSize bytes.
template <class InformationReaderWriter, class Item>
ReadError loadRecordItems(const MemoryBasedZipUncompressor& archive, std::vector<Item>& items, size_t recordSize,
                          const RecordItemCodes& codes)
{
    for (auto& item : items)
    {
        const auto* record = archive.getEntryData(item.binaryFileName);
        const auto* information = archive.getEntryData(item.informationFileName);
        // Either entry absent counts as the item missing, with the same code both ways.
        if (record == nullptr || information == nullptr)
            return codes.missing;
        if (record->getSize() < recordSize)
            return codes.shortRecord;

        // Set before the information is read, so an item whose information is rejected still holds
        // its record when the code returns.
        item.data.setRecord(record->getData(), recordSize);
        const auto text = data::XmlTextFormat::decode(information->getData(), information->getSize());
        if (!InformationReaderWriter::readText(text, item.data.information))
            return codes.information;
    }
    return ReadError::noError;
}
} // namespace

ZipLibraryFileReader::ZipLibraryFileReader(const juce::File& file)
    : uncompressor(file)
{
}

ReadError ZipLibraryFileReader::read()
{
    // An archive with no entries at all reports the same code as a failed inflation.
    if (uncompressor.getNumEntries() == 0)
        return ReadError::failedToUncompressZipFile;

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
    // Any text returned by uncompressAll means failure; the code does not say which entry failed.
    if (uncompressor.uncompressAll(parseFileInformation).isNotEmpty())
        return ReadError::failedToUncompressZipFile;
    if (document == nullptr)
        return ReadError::failedToParseXmlDocument;
    if (document->getTagName() != Layout::rootTag)
        return ReadError::invalidXmlDocument;

    const auto* product = base::findChildWithTag(*document, Layout::productTag);
    const auto* contents = base::findChildWithTag(*document, Layout::contentsTag);
    if (product == nullptr || contents == nullptr)
        return ReadError::invalidXmlDocument;

    const auto productText = product->getAllSubText();
    // A substring test, and our product is tried first, so a product text naming both ours and a
    // sibling reads as ours, live sets included.
    if (productText.contains(Layout::ownProduct))
        return readContents(*contents, true);
    for (const auto* sibling : Layout::siblingProducts)
        if (productText.contains(sibling))
            return readContents(*contents, false);
    // Neither ours nor a listed sibling: nothing is loaded.
    return ReadError::differentTargetDevice;
}

ReadError ZipLibraryFileReader::readContents(const juce::XmlElement& contents, bool withLiveSets)
{
    // Items keep table-of-contents order within each kind; any other tag falls through to the
    // record kinds and is dropped when none matches.
    for (const auto* item : contents.getChildIterator())
    {
        const auto& tag = item->getTagName();
        // A sibling's live set items are never listed, so they are neither looked for nor loaded.
        if (tag == Layout::liveSetTag && withLiveSets && base::findChildWithTag(*item, Layout::fileTag) != nullptr)
            liveSetEntries.push_back({childText(*item, Layout::fileTag), {}});
        else if (tag == Layout::presetInformationTag && base::findChildWithTag(*item, Layout::fileTag) != nullptr)
            presetInformations.push_back({childText(*item, Layout::fileTag), {}});
        else
        {
            // All three are tried; each keeps only items with its own tag.
            listRecordItem(programs, *item, Layout::programItem);
            listRecordItem(tuneScales, *item, Layout::tuneScaleItem);
            listRecordItem(tuneOcts, *item, Layout::tuneOctItem);
        }
    }
    return loadItems();
}

// The order fixes which code wins when several kinds are broken: live sets first, then preset
// information, programs, scales and octave tunings. Kinds after the failing one are never loaded.
ReadError ZipLibraryFileReader::loadItems()
{
    const auto liveSetCode = loadDocumentItems<data::LiveSetDataXmlReaderWriter>(
        uncompressor, liveSetEntries, ReadError::liveSetDataMissing, ReadError::failedToReadLiveSetData);
    if (liveSetCode != ReadError::noError)
        return liveSetCode;

    const auto presetInformationCode = loadDocumentItems<PresetInformationXmlReaderWriter>(
        uncompressor, presetInformations, ReadError::presetInformationMissing,
        ReadError::failedToReadPresetInformation);
    if (presetInformationCode != ReadError::noError)
        return presetInformationCode;

    // Programs take their record size from the program layout, the tunings from their data
    // classes.
    const auto programCode = loadRecordItems<data::ProgramInformationXmlReaderWriter>(
        uncompressor, programs, data::ProgramRecordLayout::recordSize,
        {ReadError::programDataMissing, ReadError::failedToReadProgramBinary,
         ReadError::failedToReadProgramInformation});
    if (programCode != ReadError::noError)
        return programCode;

    const auto scaleCode = loadRecordItems<data::TuneScaleInformationXmlReaderWriter>(
        uncompressor, tuneScales, data::TuneScaleData::recordSize,
        {ReadError::tuneScaleDataMissing, ReadError::failedToReadTuneScaleBinary,
         ReadError::failedToReadTuneScaleInformation});
    if (scaleCode != ReadError::noError)
        return scaleCode;

    return loadRecordItems<data::TuneOctInformationXmlReaderWriter>(
        uncompressor, tuneOcts, data::TuneOctData::recordSize,
        {ReadError::tuneOctDataMissing, ReadError::failedToReadTuneOctBinary,
         ReadError::failedToReadTuneOctInformation});
}
} // namespace solmira::file
