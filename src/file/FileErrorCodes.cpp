/*
 * Turns read and write error codes into localisation IDs by indexing two fixed tables with the
 * code's numeric value. Each table's order must match its enum, because only position links an ID
 * to its code; inserting or reordering an entry would relabel every code after it. A value outside
 * a table, such as one cast from an unchecked int, yields an empty text and is never used to index
 * the array.
 */
#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

namespace solmira::file
{
namespace
{
// Indexed by code.
constexpr const char* readErrorIds[numReadErrors] = {
    "ReadErrorNoError",
    "ReadErrorOpenFile",
    "ReadErrorInvalidType",
    "ReadErrorInvalidType1",
    "ReadErrorInvalidType2",
    "ReadErrorInvalidType3",
    "ReadErrorInvalidType4",
    "ReadErrorInvalidType5",
    "ReadErrorInvalidType6",
    "ReadErrorInvalidType7",
    "ReadErrorInvalidType8",
    "ReadErrorReadData",
    "ReadErrorInvalidProgramNumber",
    "ReadErrorDifferentTargetDevice",
    "ReadErrorFailedToUncompressZipFile",
    "ReadErrorFailedToParseXmlDocument",
    "ReadErrorInvalidXmlDocument",
    "ReadErrorLivesetDataMissing",
    "ReadErrorProgramDataMissing",
    "ReadErrorTuneScaleDataMissing",
    "ReadErrorTuneOctDataMissing",
    "ReadErrorScalaDataMissing",
    "ReadErrorPresetInformationMissing",
    "ReadErrorFailedToReadLivesetData",
    "ReadErrorFailedToReadProgramBinary",
    "ReadErrorFailedToReadTuneScaleBinary",
    "ReadErrorFailedToReadTuneOctBinary",
    "ReadErrorFailedToReadProgramInformation",
    "ReadErrorFailedToReadTuneScaleInformation",
    "ReadErrorFailedToReadTuneOctInformation",
    "ReadErrorFailedToReadPresetInformation",
    "ReadErrorFailedToImportPresetData",
    "ReadErrorFailedToImportScalaData",
    "ReadErrorFailedToImportMapData",
    "ReadErrorFailedToReadUserUnitFile",
    "ReadErrorInvalidUserUnitFile",
    "ReadErrorUserUnitFileMissingManifest",
    "ReadErrorUserUnitFileMissingPayload",
    "ReadErrorFailedToParseUserUnitManifest",
    "ReadErrorFailedToParseUserUnitData",
    "ReadErrorFailedToImportUserUnitData",
    "ReadErrorUserUnitFileWrongModule",
};

// Sized by numWriteErrors, as the read table is by numReadErrors: more initialisers than codes
// fail to compile, while fewer would leave the last entries null.
constexpr const char* writeErrorIds[numWriteErrors] = {
    "WriteErrorNoError",
    "WriteErrorDeleteFile",
    "WriteErrorOpenFile",
    "WriteErrorWriteData",
};
} // namespace

const char* getReadErrorStringId(ReadError code)
{
    const auto index = static_cast<int>(code);
    // isPositiveAndBelow rejects negatives and values of 42 and above in one test; code 41 gives
    // ReadErrorUserUnitFileWrongModule, and 42 gives the empty text.
    return juce::isPositiveAndBelow(index, numReadErrors) ? readErrorIds[index] : "";
}

const char* getWriteErrorStringId(WriteError code)
{
    const auto index = static_cast<int>(code);
    return juce::isPositiveAndBelow(index, numWriteErrors) ? writeErrorIds[index] : "";
}
} // namespace solmira::file
