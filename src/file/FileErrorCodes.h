#pragma once

namespace solmira::file
{
/** Codes returned by every file reader. The numbers are part of what a user sees (the tool prints
    them), so they never change; a code is neither an int nor a write code. */
enum class ReadError : int
{
    noError = 0,
    openFile = 1,
    invalidType = 2,
    invalidType1 = 3,
    invalidType2 = 4,
    invalidType3 = 5,
    invalidType4 = 6,
    invalidType5 = 7,
    invalidType6 = 8,
    invalidType7 = 9,
    invalidType8 = 10,
    readData = 11,
    invalidProgramNumber = 12,
    differentTargetDevice = 13,
    failedToUncompressZipFile = 14,
    failedToParseXmlDocument = 15,
    invalidXmlDocument = 16,
    liveSetDataMissing = 17,
    programDataMissing = 18,
    tuneScaleDataMissing = 19,
    tuneOctDataMissing = 20,
    scalaDataMissing = 21,
    presetInformationMissing = 22,
    failedToReadLiveSetData = 23,
    failedToReadProgramBinary = 24,
    failedToReadTuneScaleBinary = 25,
    failedToReadTuneOctBinary = 26,
    failedToReadProgramInformation = 27,
    failedToReadTuneScaleInformation = 28,
    failedToReadTuneOctInformation = 29,
    failedToReadPresetInformation = 30,
    failedToImportPresetData = 31,
    failedToImportScalaData = 32,
    failedToImportMapData = 33,
    failedToReadUserUnitFile = 34,
    invalidUserUnitFile = 35,
    userUnitFileMissingManifest = 36,
    userUnitFileMissingPayload = 37,
    failedToParseUserUnitManifest = 38,
    failedToParseUserUnitData = 39,
    failedToImportUserUnitData = 40,
    userUnitFileWrongModule = 41
};

constexpr int numReadErrors = 42;

/** Codes returned by every file writer; numbers fixed as the read codes'. */
enum class WriteError : int
{
    noError = 0,
    deleteFile = 1,
    openFile = 2,
    writeData = 3
};

constexpr int numWriteErrors = 4;

/** The localisation ID of a read error code ("ReadErrorNoError" ...); an empty text for a value
    outside 0 to 41. */
const char* getReadErrorStringId(ReadError code);

/** The localisation ID of a write error code ("WriteErrorNoError" ...); an empty text for a value
    outside 0 to 3. */
const char* getWriteErrorStringId(WriteError code);
} // namespace solmira::file
