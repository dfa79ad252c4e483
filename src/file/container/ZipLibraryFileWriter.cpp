/*
 * Builds one of our ZIP containers in memory. Each add call stores an item's entries at once and
 * remembers its base name. write then adds the table of contents, built from those names, after
 * the items and replaces the file with the finished archive, so all adds must come before write.
 */
#include "file/container/ZipLibraryFileWriter.h"

#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/serialization/XmlTextWriter.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"
#include "file/FileErrorCodes.h"
#include "file/SafeFileReplacement.h"
#include "file/container/ContainerLayout.h"
#include "file/container/PresetInformationXmlReaderWriter.h"

namespace solmira::file
{
namespace Layout = ContainerLayout;

namespace
{
// The index is padded to at least three digits: prefix P with 7 items before gives P007, with 1234
// gives P1234.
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

void addRecordItemListing(data::XmlTextWriter& contents, const Layout::RecordItemNames& names, const juce::String& base)
{
    contents.openElement(names.tag);
    contents.textElement(Layout::informationTag, base + names.informationSuffix);
    contents.textElement(names.recordTag, base + names.recordSuffix);
    contents.closeElement();
}
} // namespace

// The text's UTF-8 bytes without a terminating NUL, compressed at the layout's level.
void ZipLibraryFileWriter::addDocument(const juce::String& entryName, const juce::String& text)
{
    builder.addEntry(entryName, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()),
                     Layout::compressionLevel);
}

void ZipLibraryFileWriter::addRecordItem(std::vector<FileInformation>& items, const Layout::RecordItemNames& names,
                                         const void* record, size_t size, const juce::String& information)
{
    // The count before this item becomes its index, so items of one kind are numbered 000, 001 and
    // on, in the order they are added.
    const auto base = baseName(names.prefix, items.size());
    builder.addEntry(base + names.recordSuffix, juce::MemoryBlock(record, size), Layout::compressionLevel);
    addDocument(base + names.informationSuffix, information);
    // Only the base is kept; the listing rebuilds both entry names from it with the kind's
    // suffixes, which must match those used for the entries above.
    items.push_back({base});
}

bool ZipLibraryFileWriter::addLiveSetData(const data::LiveSetData& liveSets)
{
    addDocument(Layout::liveSetEntry, data::LiveSetDataXmlReaderWriter::toText(liveSets));
    // A fixed entry name: the live sets go in as a single document, not as numbered items.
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
    const auto& record = program.getRecord();
    addRecordItem(programs, Layout::programItem, record.data(), record.size(),
                  data::ProgramInformationXmlReaderWriter::toText(program.information));
    return true;
}

bool ZipLibraryFileWriter::addTuneScaleData(const data::TuneScaleData& tuning)
{
    const auto& record = tuning.getRecord();
    addRecordItem(tuneScales, Layout::tuneScaleItem, record.data(), record.size(),
                  data::TuneScaleInformationXmlReaderWriter::toText(tuning.information));
    return true;
}

bool ZipLibraryFileWriter::addTuneOctData(const data::TuneOctData& tuning)
{
    const auto& record = tuning.getRecord();
    addRecordItem(tuneOcts, Layout::tuneOctItem, record.data(), record.size(),
                  data::TuneOctInformationXmlReaderWriter::toText(tuning.information));
    return true;
}

juce::String ZipLibraryFileWriter::createFileInformation(bool listLiveSets) const
{
    data::XmlTextWriter document(Layout::rootTag);
    document.textElement(Layout::productTag, Layout::ownProduct);

    // Counts come from the same lists as the listings below, so the two always agree.
    auto count = [](const std::vector<FileInformation>& list) { return juce::String(static_cast<int>(list.size())); };
    std::vector<data::XmlTextWriter::Attribute> counts;
    // Without live sets, a tuning file carries neither their count nor their listing.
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
    // Listings per kind in adding order, which the reader keeps as its vectors' order.
    for (const auto& item : programs)
        addRecordItemListing(document, Layout::programItem, item.name);
    for (const auto& item : tuneScales)
        addRecordItemListing(document, Layout::tuneScaleItem, item.name);
    for (const auto& item : tuneOcts)
        addRecordItemListing(document, Layout::tuneOctItem, item.name);
    return document.toText();
}

WriteError ZipLibraryFileWriter::write(const juce::File& file, bool listLiveSets)
{
    // Added now so the listing covers every item added before this call.
    addDocument(Layout::fileInformationEntry, createFileInformation(listLiveSets));

    juce::MemoryOutputStream archive;
    // The whole archive is built in memory before the file is touched, so a build failure leaves
    // the file as it was.
    if (!builder.writeToStream(archive))
        return WriteError::writeData;
    return SafeFileReplacement::write(file, archive.getData(), archive.getDataSize());
}

WriteError ZipLibraryFileWriter::writeFile(const juce::File& file)
{
    // The full table of contents, live sets included.
    return write(file, true);
}

WriteError ZipLibraryFileWriter::writeTuningFile(const juce::File& file)
{
    // For single tuning files: the same archive without the live-set count and listings.
    return write(file, false);
}
} // namespace solmira::file
