#pragma once

namespace solmira::file
{
/** Entry names and table-of-contents tags of our ZIP containers (library, program, tuning and
    preset files). Names are matched exactly, case included.
*/
namespace ContainerLayout
{
constexpr const char* liveSetEntry = "LivesetData.lvs_data";
constexpr const char* presetInformationEntry = "PresetInformation.xml";
constexpr const char* fileInformationEntry = "FileInformation.xml";

/** An item's base name is its prefix followed by "%03d" of the number of items of its kind added
    before it; its entries are base + record suffix and base + information suffix. */
constexpr const char* programPrefix = "Prog_";
constexpr const char* programRecordSuffix = ".prog_bin";
constexpr const char* programInformationSuffix = ".prog_info";
constexpr const char* tuneScalePrefix = "TunS_";
constexpr const char* tuneScaleRecordSuffix = ".TunS_bin";
constexpr const char* tuneScaleInformationSuffix = ".TunS_info";
constexpr const char* tuneOctPrefix = "TunO_";
constexpr const char* tuneOctRecordSuffix = ".TunO_bin";
constexpr const char* tuneOctInformationSuffix = ".TunO_info";

// The table of contents ("FileInformation.xml").
constexpr const char* rootTag = "TavrMSLibrarian_Data";
constexpr const char* productTag = "Product";
constexpr const char* contentsTag = "Contents";
constexpr const char* numLiveSetAttribute = "NumLivesetData";
constexpr const char* numProgramAttribute = "NumProgramData";
constexpr const char* numPresetInformationAttribute = "NumPresetInformation";
constexpr const char* numTuneScaleAttribute = "NumTuneScaleData";
constexpr const char* numTuneOctAttribute = "NumTuneOctData";
constexpr const char* liveSetTag = "LivesetData";
constexpr const char* presetInformationTag = "PresetInformation";
constexpr const char* programTag = "ProgramData";
constexpr const char* tuneScaleTag = "TuneScaleData";
constexpr const char* tuneOctTag = "TuneOctData";
constexpr const char* fileTag = "File";
constexpr const char* informationTag = "Information";
constexpr const char* programRecordTag = "ProgramBinary";
constexpr const char* tuneScaleRecordTag = "TuneScaleBinary";
constexpr const char* tuneOctRecordTag = "TuneOctBinary";

/** The names of a kind stored as a record entry and an information entry, as above. */
struct RecordItemNames
{
    const char* prefix;
    const char* recordSuffix;
    const char* informationSuffix;
    const char* tag;
    const char* recordTag;
};

constexpr RecordItemNames programItem{programPrefix, programRecordSuffix, programInformationSuffix, programTag,
                                      programRecordTag};
constexpr RecordItemNames tuneScaleItem{tuneScalePrefix, tuneScaleRecordSuffix, tuneScaleInformationSuffix,
                                        tuneScaleTag, tuneScaleRecordTag};
constexpr RecordItemNames tuneOctItem{tuneOctPrefix, tuneOctRecordSuffix, tuneOctInformationSuffix, tuneOctTag,
                                      tuneOctRecordTag};

/** The "Product" text we write, and the texts (found anywhere inside it) that we accept. Files of
    the sibling instruments carry no live sets of ours, so their "LivesetData" is skipped. */
constexpr const char* ownProduct = "solmira";
constexpr const char* siblingProducts[] = {"felvane", "belvarine"};

/** Compression level of every entry. */
constexpr int compressionLevel = 5;
} // namespace ContainerLayout
} // namespace solmira::file
