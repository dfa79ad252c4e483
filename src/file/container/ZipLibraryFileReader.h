#pragma once

#include "data/library/LiveSetData.h"
#include "data/library/PresetInformation.h"
#include "data/program/ProgramData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/FileErrorCodes.h"
#include "file/zip/MemoryBasedZipUncompressor.h"

#include <vector>

namespace solmira::file
{
/** Opens one of our ZIP containers (or a sibling instrument's), checks its table of contents and
    loads every item it lists. Used once; holds the whole inflated archive until destroyed.
*/
class ZipLibraryFileReader
{
public:
    class LiveSetFileInformation
    {
    public:
        juce::String fileName;
        data::LiveSetData data;
    };

    class PresetInformationFileInformation
    {
    public:
        juce::String fileName;
        data::PresetInformation data;
    };

    /** An item stored as a record entry and an information entry. */
    template <class ItemData> class RecordFileInformation
    {
    public:
        juce::String informationFileName, binaryFileName;
        ItemData data;
    };

    using ProgramFileInformation = RecordFileInformation<data::ProgramData>;
    using TuneScaleFileInformation = RecordFileInformation<data::TuneScaleData>;
    using TuneOctFileInformation = RecordFileInformation<data::TuneOctData>;

    /** Reads the archive's directory; nothing is inflated before read(). */
    explicit ZipLibraryFileReader(const juce::File& file);

    /** Inflates the archive, reads the table of contents and loads every listed item, kind after
        kind; returns a read error code (0, 13 to 30). The lists below are complete only after 0.
    */
    ReadError read();

    /** The items in table-of-contents order. */
    const std::vector<LiveSetFileInformation>& getLiveSetFileInformation() const noexcept { return liveSetEntries; }
    const std::vector<PresetInformationFileInformation>& getPresetInformationFileInformation() const noexcept
    {
        return presetInformations;
    }
    const std::vector<ProgramFileInformation>& getProgramFileInformation() const noexcept { return programs; }
    const std::vector<TuneScaleFileInformation>& getTuneScaleFileInformation() const noexcept { return tuneScales; }
    const std::vector<TuneOctFileInformation>& getTuneOctFileInformation() const noexcept { return tuneOcts; }

private:
    ReadError readContents(const juce::XmlElement& contents, bool withLiveSets);
    ReadError loadItems();

    MemoryBasedZipUncompressor uncompressor;
    std::vector<LiveSetFileInformation> liveSetEntries;
    std::vector<PresetInformationFileInformation> presetInformations;
    std::vector<ProgramFileInformation> programs;
    std::vector<TuneScaleFileInformation> tuneScales;
    std::vector<TuneOctFileInformation> tuneOcts;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZipLibraryFileReader)
};
} // namespace solmira::file
