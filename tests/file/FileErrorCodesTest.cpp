/*
 * Checks how read and write error codes map to string IDs, and how those IDs map to English text.
 * The English table is loaded into the shared localisation singleton before any lookup. Sample
 * codes are checked against fixed IDs and texts. Then every read code from 0 to numReadErrors - 1
 * must have its own ID. Codes just outside each range must map to an empty ID.
 */
#include "file/FileErrorCodes.h"
#include "localisation/LocalisationTable.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using namespace solmira::file;

TEST(FileErrorCodes, EveryCodeHasItsIdAndEnglishText)
{
    solmira::localisation::LocalisationTable::getInstance()->loadTable(
        solmira::localisation::LocalisationTable::TableLanguage::english);

    // Codes are written as plain ints and cast, so each row pins the enum's numeric value as well
    // as its ID. A row whose English is empty expects the table to hold no text for that ID.
    const struct
    {
        int code;
        const char* id;
        const char* english;
    } readCases[] = {
        {0, "ReadErrorNoError", "Succeeded."},
        {13, "ReadErrorDifferentTargetDevice", "File is not a solmira data file."},
        {14, "ReadErrorFailedToUncompressZipFile", "File format is not supported."},
        {17, "ReadErrorLivesetDataMissing", ""},
        {20, "ReadErrorTuneOctDataMissing", "The file does not include tuning Octave data."},
        {31, "ReadErrorFailedToImportPresetData", "Could not import preset data from file."},
        {41, "ReadErrorUserUnitFileWrongModule",
         "User unit type mismatch. Did you try to load a custom effect in an oscillator slot?"},
    };
    for (const auto& c : readCases)
    {
        // Adds the code to any failure message from this row.
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(getReadErrorStringId(static_cast<ReadError>(c.code)), c.id);
        EXPECT_EQ(solmira::localisation::getLocalisedString(c.id), c.english);
    }

    const struct
    {
        int code;
        const char* id;
        const char* english;
    } writeCases[] = {
        {0, "WriteErrorNoError", "Succeeded."},
        {1, "WriteErrorDeleteFile", "Cannot delete the existing file."},
        {2, "WriteErrorOpenFile", "Failed to access the file."},
        {3, "WriteErrorWriteData", "Failed to write data to the file."},
    };
    for (const auto& c : writeCases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_STREQ(getWriteErrorStringId(static_cast<WriteError>(c.code)), c.id);
        EXPECT_EQ(solmira::localisation::getLocalisedString(c.id), c.english);
    }

    // Every read code but the two live set codes has a text; the IDs are all different.
    std::set<std::string> ids;
    // Walks every read code in order. Putting each ID into a set lets the size check below catch
    // two codes that share an ID.
    for (int number = 0; number < numReadErrors; ++number)
    {
        SCOPED_TRACE(number);
        const auto code = static_cast<ReadError>(number);
        ids.insert(getReadErrorStringId(code));
        if (code != ReadError::liveSetDataMissing && code != ReadError::failedToReadLiveSetData)
        {
            EXPECT_NE(solmira::localisation::getLocalisedString(getReadErrorStringId(code)), "");
        }
    }
    // The sizes match only if no ID repeats.
    EXPECT_EQ(ids.size(), static_cast<size_t>(numReadErrors));

    // -1 and the count itself lie one step outside each enum's range; both must give an empty ID,
    // not a neighbour's.
    for (int outside : {-1, static_cast<int>(numReadErrors)})
        EXPECT_STREQ(getReadErrorStringId(static_cast<ReadError>(outside)), "");
    for (int outside : {-1, static_cast<int>(numWriteErrors)})
        EXPECT_STREQ(getWriteErrorStringId(static_cast<WriteError>(outside)), "");
}
} // namespace
