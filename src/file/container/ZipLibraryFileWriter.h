#pragma once

#include "data/library/LiveSetData.h"
#include "data/library/PresetInformation.h"
#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/FileErrorCodes.h"
#include "file/container/ContainerLayout.h"
#include "file/zip/MemoryBasedZipBuilder.h"

#include <vector>

namespace solmira::file
{
/** Builds one of our ZIP containers: items are added in order, each as its entries, and the table
    of contents "FileInformation.xml" is added last when the file is written. Used once.
*/
class ZipLibraryFileWriter
{
public:
    /** What the table of contents lists for one item: its base name ("Prog_000"), or its entry name
        for the live sets and the preset information. */
    class FileInformation
    {
    public:
        juce::String name;
    };

    ZipLibraryFileWriter() = default;

    /** Each adds the item's entries to the archive being built and remembers it for the table of
        contents; all return true. */
    bool addLiveSetData(const data::LiveSetData& liveSets);
    bool addProgramData(const data::ProgramData& program);
    bool addTuneScaleData(const data::TuneScaleData& tuning);
    bool addTuneOctData(const data::TuneOctData& tuning);
    bool addPresetInformation(const data::PresetInformation& information);

    /** Adds the full table of contents and writes the archive over file (without destroying the
        old file before the new one is complete); returns a write error code. */
    WriteError writeFile(const juce::File& file);

    /** As writeFile, with the tuning files' table of contents: no "NumLivesetData" attribute and
        no "LivesetData" children. */
    WriteError writeTuningFile(const juce::File& file);

private:
    WriteError write(const juce::File& file, bool listLiveSets);
    juce::String createFileInformation(bool listLiveSets) const;
    void addDocument(const juce::String& entryName, const juce::String& text);
    void addRecordItem(std::vector<FileInformation>& items, const ContainerLayout::RecordItemNames& names,
                       const void* record, size_t size, const juce::String& information);

    MemoryBasedZipBuilder builder;
    std::vector<FileInformation> liveSetEntries, presetInformations, programs, tuneScales, tuneOcts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZipLibraryFileWriter)
};
} // namespace solmira::file
