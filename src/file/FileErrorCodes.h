#pragma once

namespace solmira::file
{
/** Codes returned by every file reader; stored and compared as plain ints across subsystems. */
enum ReadError : int
{
    readErrorNoError = 0,
    readErrorOpenFile = 1,
    readErrorInvalidType = 2,
    readErrorInvalidType1 = 3,
    readErrorInvalidType2 = 4,
    readErrorInvalidType3 = 5,
    readErrorInvalidType4 = 6,
    readErrorInvalidType5 = 7,
    readErrorInvalidType6 = 8,
    readErrorInvalidType7 = 9,
    readErrorInvalidType8 = 10,
    readErrorReadData = 11,
    readErrorInvalidProgramNumber = 12,
    readErrorDifferentTargetDevice = 13,
    readErrorFailedToUncompressZipFile = 14,
    readErrorFailedToParseXmlDocument = 15,
    readErrorInvalidXmlDocument = 16,
    readErrorLiveSetDataMissing = 17,
    readErrorProgramDataMissing = 18,
    readErrorTuneScaleDataMissing = 19,
    readErrorTuneOctDataMissing = 20,
    readErrorScalaDataMissing = 21,
    readErrorPresetInformationMissing = 22,
    readErrorFailedToReadLiveSetData = 23,
    readErrorFailedToReadProgramBinary = 24,
    readErrorFailedToReadTuneScaleBinary = 25,
    readErrorFailedToReadTuneOctBinary = 26,
    readErrorFailedToReadProgramInformation = 27,
    readErrorFailedToReadTuneScaleInformation = 28,
    readErrorFailedToReadTuneOctInformation = 29,
    readErrorFailedToReadPresetInformation = 30,
    readErrorFailedToImportPresetData = 31,
    readErrorFailedToImportScalaData = 32,
    readErrorFailedToImportMapData = 33,
    readErrorFailedToReadUserUnitFile = 34,
    readErrorInvalidUserUnitFile = 35,
    readErrorUserUnitFileMissingManifest = 36,
    readErrorUserUnitFileMissingPayload = 37,
    readErrorFailedToParseUserUnitManifest = 38,
    readErrorFailedToParseUserUnitData = 39,
    readErrorFailedToImportUserUnitData = 40,
    readErrorUserUnitFileWrongModule = 41,
    numReadErrors = 42
};

/** Codes returned by every file writer. */
enum WriteError : int
{
    writeErrorNoError = 0,
    writeErrorDeleteFile = 1,
    writeErrorOpenFile = 2,
    writeErrorWriteData = 3,
    numWriteErrors = 4
};

/** The localisation ID of a read error code ("ReadErrorNoError" ...); an empty text for a code
    outside 0 to 41. */
const char* getReadErrorStringId(int code);

/** The localisation ID of a write error code ("WriteErrorNoError" ...); an empty text for a code
    outside 0 to 3. */
const char* getWriteErrorStringId(int code);
} // namespace solmira::file
