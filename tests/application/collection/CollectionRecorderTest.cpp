/*
 * Checks that saving a library or recording a reception adds sounds to a collection database, and
 * that a file which is not a database is reported and left as it was. Each fixture points
 * SOLMIRA_COLLECTION at a fresh file in a temporary folder. Because the recorder works in the
 * background, each test calls waitUntilIdle before it counts rows. It then counts the rows through
 * CollectionSearch.
 */
#include "application/collection/CollectionRecorder.h"
#include "application/filecommands/FileAccessProcessor.h"
#include "collection/CollectionSearch.h"
#include "data/DataCenter.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "support/Desktop.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::CollectionRecorder;
namespace Keys = solmira::preferences::PreferenceKeys;

class CollectionRecorderTest : public testing::Test
{
protected:
    // The preference and the library live in process-wide singletons, so the test turns the
    // preference back on and reinitializes the library to keep later tests from seeing this one's
    // state.
    void TearDown() override
    {
        solmira::preferences::PreferencesData::getInstance()->setBool(Keys::addToCollection, true);
        solmira::data::DataCenter::getInstance()->initializeLibrary();
    }

    // Opens its own connection for each count and sets the marks filter to all, so every stored
    // sound is counted.
    int soundCount()
    {
        solmira::collection::CollectionDatabase database(collectionFile);
        solmira::collection::CollectionQuery everything;
        everything.marks = solmira::collection::CollectionQuery::Marks::all;
        return solmira::collection::CollectionSearch(database).count(everything);
    }

    // Members are built in the order they are declared, so the folder exists before collectionFile
    // is derived from it, and the variable is set only after the path is known.
    solmira::test::TemporaryFolder folder;
    const juce::File collectionFile = folder.getFolder().getChildFile("collection.sqlite");
    const solmira::test::ScopedVariable collection{"SOLMIRA_COLLECTION", collectionFile.getFullPathName()};
};

TEST_F(CollectionRecorderTest, ASavedLibraryAndAReceptionGoIntoTheCollectionWhileThePreferenceSaysSo)
{
    solmira::data::DataCenter::getInstance()->getLibrary() = solmira::test::soundLibrary(3);
    const auto saved = folder.getFolder().getChildFile("saved.smralib");
    ASSERT_EQ(solmira::application::FileAccessProcessor().saveLibrary(saved), solmira::file::WriteError::noError);
    auto* recorder = CollectionRecorder::getInstance();
    // Saving hands the library to the recorder, which may still be writing when saveLibrary
    // returns; the wait allows up to 10000 and the test fails if the recorder is still busy.
    ASSERT_TRUE(recorder->waitUntilIdle(10000));
    EXPECT_EQ(soundCount(), 500);

    const auto received = solmira::test::soundLibrary(4);
    // Slots 0 and 9 are two programs, so the count rises from 500 to 502.
    recorder->recordReception({{0, received.program(0)}, {9, received.program(9)}});
    ASSERT_TRUE(recorder->waitUntilIdle(10000));
    EXPECT_EQ(soundCount(), 502);
    EXPECT_TRUE(recorder->getLastProblem().isEmpty());

    solmira::preferences::PreferencesData::getInstance()->setBool(Keys::addToCollection, false);
    recorder->recordReception({{1, received.program(1)}});
    ASSERT_TRUE(recorder->waitUntilIdle(10000));
    EXPECT_EQ(soundCount(), 502) << "nothing is added with the preference off";
}

TEST_F(CollectionRecorderTest, ACollectionThatCannotServeIsReportedAndLeftAlone)
{
    // A plain text file at the collection path makes opening the database fail.
    collectionFile.replaceWithText("my notes, not a database");
    auto* recorder = CollectionRecorder::getInstance();
    recorder->recordReception({{0, solmira::test::soundLibrary(5).program(0)}});
    ASSERT_TRUE(recorder->waitUntilIdle(10000));
    EXPECT_TRUE(recorder->getLastProblem().contains("is not a database")) << recorder->getLastProblem();
    // The failed attempt must not overwrite or repair the user's file.
    EXPECT_EQ(collectionFile.loadFileAsString(), "my notes, not a database");
}
} // namespace
