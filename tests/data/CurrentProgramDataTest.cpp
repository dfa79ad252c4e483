/*
 * Checks CurrentProgramData: which program is current, when its observers are told, when that
 * program is handed to the transmission, and how indices outside their containers fall back. SetUp
 * resets the selection singleton with library row 0 selected, then resets the current-program
 * singleton. It reinitialises the library, empties the presets, attaches a counting observer and a
 * recording transmission, and drains pending messages. published() drains the message queue,
 * returns the deliveries and hand-overs since its previous call, and zeroes both. Each check
 * therefore covers only the steps since the last one. Several changes within one message turn
 * reach observers as a single delivery.
 */
#include "data/CurrentProgramData.h"
#include "application/ApplicationUndoManager.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "support/RecordingTransmission.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::data::CurrentProgramData;
using solmira::data::DataCenter;
using solmira::test::dispatchPendingMessages;

struct CountingObserver : solmira::data::CurrentProgramDataObserver
{
    void currentProgramDataChanged() override { ++count; }
    int count = 0;
};

struct SelectionObserver : solmira::data::SelectedProgramStatusObserver
{
    void selectedProgramStatusChanged() override { ++count; }
    int count = 0;
};

class CurrentProgramDataTest : public testing::Test
{
protected:
    void SetUp() override
    {
        solmira::test::resetSingleton<solmira::data::SelectedProgramStatus>();
        // The selection must be set before CurrentProgramData is rebuilt, so the new instance
        // starts from library row 0.
        solmira::data::SelectedProgramStatus::getInstance()->setSelection({0});
        solmira::test::resetSingleton<CurrentProgramData>();
        DataCenter::getInstance()->initializeLibrary();
        DataCenter::getInstance()->getPresets().clear();
        current().addListener(&observer);
        current().setTransmission(&transmission);
        dispatchPendingMessages(); // change messages from earlier tests, then the refreshes they cause
        // Discards the deliveries and hand-overs caused by the setup itself.
        published();
    }

    void TearDown() override
    {
        current().removeListener(&observer);
        current().setTransmission(nullptr);
    }

    static CurrentProgramData& current() { return *CurrentProgramData::getInstance(); }

    /** Observer deliveries and hand-overs since the last call. */
    std::pair<int, size_t> published()
    {
        dispatchPendingMessages();
        const auto result = std::make_pair(observer.count, transmission.programs.size());
        observer.count = 0;
        transmission.programs.clear();
        return result;
    }

    CountingObserver observer;
    solmira::test::RecordingTransmission transmission;
};

TEST_F(CurrentProgramDataTest, StartsWithTheOneSelectedProgramOfTheList)
{
    EXPECT_EQ(current().getSource(), CurrentProgramData::sourceLibrary);
    EXPECT_EQ(current().getProgramIndex(), 0);

    // The observer is detached while the singletons are rebuilt and attached again at the end,
    // because TearDown removes it.
    current().removeListener(&observer);
    solmira::test::resetSingleton<solmira::data::SelectedProgramStatus>();
    solmira::test::resetSingleton<CurrentProgramData>();
    EXPECT_TRUE(solmira::data::SelectedProgramStatus::getInstance()->getSelection().empty())
        << "nothing is selected before the user selects";
    EXPECT_EQ(current().getSource(), CurrentProgramData::sourceNone);

    solmira::test::resetSingleton<CurrentProgramData>();
    // With two rows selected there is no single program to follow, so nothing is current and the
    // index is -1.
    solmira::data::SelectedProgramStatus::getInstance()->setSelection({4, 9});
    EXPECT_EQ(current().getSource(), CurrentProgramData::sourceNone);
    EXPECT_EQ(current().getProgramIndex(), -1);
    current().addListener(&observer);
}

TEST_F(CurrentProgramDataTest, PublishesEachRealChangeOnceAndHandsOverTheProgram)
{
    DataCenter::getInstance()->program(5).setName("Brass");

    current().selectLibraryProgram(5);
    EXPECT_EQ(published(), std::make_pair(1, size_t{1}));
    // Choosing the program that is already current is no change: nothing is delivered and nothing
    // is sent.
    current().selectLibraryProgram(5);
    EXPECT_EQ(published(), std::make_pair(0, size_t{0}));

    current().selectLibraryProgram(6);
    current().selectLibraryProgram(5);
    // Read before published() clears the record; the name is compared with its padding trimmed.
    EXPECT_EQ(transmission.programs.back().getName().trimEnd(), "Brass");
    // Each selection was handed over, but both changes reached the observer as one delivery.
    EXPECT_EQ(published(), std::make_pair(1, size_t{2})) << "two changes in one turn, one delivery";

    current().clear();
    EXPECT_EQ(published(), std::make_pair(1, size_t{0})) << "nothing current, nothing to send";
    // Clearing again changes nothing, and with nothing current the program reads as the initial
    // one.
    current().clear();
    EXPECT_EQ(published(), std::make_pair(0, size_t{0}));
    EXPECT_EQ(current().getProgram().getName(), "Init Program");
}

TEST_F(CurrentProgramDataTest, SelectingAPresetProgramEmptiesTheListSelection)
{
    SelectionObserver selectionObserver;
    solmira::data::SelectedProgramStatus::getInstance()->addListener(&selectionObserver);
    solmira::data::PresetData preset;
    preset.program(3).setName("Pad");
    DataCenter::getInstance()->getPresets().add(preset);

    // Trace: choosing program 3 of preset 0 makes one delivery and one hand-over, and empties the
    // list selection with one selection notice.
    current().selectPresetProgram(0, 3);
    EXPECT_EQ(published(), std::make_pair(1, size_t{1}));
    EXPECT_TRUE(solmira::data::SelectedProgramStatus::getInstance()->getSelection().empty());
    EXPECT_EQ(selectionObserver.count, 1);
    EXPECT_EQ(current().getProgram().getName().trimEnd(), "Pad");
    EXPECT_EQ(current().getPresetIndex(), 0);

    current().selectPresetProgram(0, 3);
    EXPECT_EQ(published(), std::make_pair(0, size_t{0}));
    solmira::data::SelectedProgramStatus::getInstance()->removeListener(&selectionObserver);
}

TEST_F(CurrentProgramDataTest, IndicesOutsideTheirContainersFallBackSafely)
{
    current().setTransmission(nullptr); // handing over would read the program, and print, once more
    auto* dataCenter = DataCenter::getInstance();
    dataCenter->getPresets().add(solmira::data::PresetData());
    testing::internal::CaptureStdout();
    // Index -1 goes through the container accessors, which print an error and return a spare
    // program. The output is captured to keep the test log clean, and the addresses are kept for
    // the checks below.
    const auto* librarySpare = &dataCenter->program(-1);
    const auto* presetSpare = &dataCenter->presetProgram(-1, -1);
    testing::internal::GetCapturedStdout();

    struct Case
    {
        bool preset;
        int presetIndex, programIndex;
        std::string line;
        const solmira::data::ProgramData* spare; // nullptr: the initial program that belongs to no container
    };
    // Trace: library row 500 and preset indices past the end give the initial program silently; -1
    // in either container prints its error line and yields that container's spare.
    const Case cases[] = {
        {false, -1, 500, "", nullptr},
        {false, -1, -1, "Program Number Error: -1\n", librarySpare},
        {true, 1, 0, "", nullptr},
        {true, 0, 500, "", nullptr},
        {true, -1, -1, "Preset Program Number Error: -1\n", presetSpare},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.presetIndex << ", " << c.programIndex);
        if (c.preset)
            current().selectPresetProgram(c.presetIndex, c.programIndex);
        else
            current().selectLibraryProgram(c.programIndex);

        // Captured around this read alone, so only the print it causes is compared.
        testing::internal::CaptureStdout();
        const auto& program = current().getProgram();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
        if (c.spare != nullptr)
            EXPECT_EQ(&program, c.spare);
        else
            EXPECT_EQ(program.getName(), "Init Program");
    }
}

// The instrument plays what the screen shows: an edit that changed the current library program goes
// to its edit buffer; an edit elsewhere, or of a preset's program, sends nothing.
TEST_F(CurrentProgramDataTest, AnEditOfTheCurrentProgramIsSentAndOtherEditsAreNot)
{
    auto* undoManager = solmira::application::ApplicationUndoManager::getInstance();
    current().selectLibraryProgram(1);
    // Leaves row 0 current after a real change, so the refresh below has nothing new to send.
    current().selectLibraryProgram(0);
    published();
    // Clearing the undo history leads to one delivery, as the check below shows.
    undoManager->clearUndoHistory();
    EXPECT_EQ(published(), std::make_pair(1, size_t{0})) << "a refresh with nothing changed sends nothing";

    DataCenter::getInstance()->program(3).setName("Elsewhere");
    current().refresh();
    // An edit of another row refreshes observers but sends nothing.
    EXPECT_EQ(published(), std::make_pair(1, size_t{0}));

    DataCenter::getInstance()->program(0).setName("Renamed");
    current().refresh();
    ASSERT_EQ(published(), std::make_pair(1, size_t{1}));
    DataCenter::getInstance()->program(0).setName("Again");
    current().refresh();
    dispatchPendingMessages();
    // The previous published() emptied the record, so this single entry is the second edit alone,
    // carrying the latest name.
    ASSERT_EQ(transmission.programs.size(), 1u);
    EXPECT_EQ(transmission.programs[0].getName().trimEnd(), "Again");
    published();

    // With sending turned off, the edit still reaches observers but is not handed over.
    current().setSendsEdits(false);
    DataCenter::getInstance()->program(0).setName("Kept Here");
    current().refresh();
    EXPECT_EQ(published(), std::make_pair(1, size_t{0})) << "the preference turns it off";
    current().setSendsEdits(true);

    DataCenter::getInstance()->getPresets().add(solmira::data::PresetData());
    current().selectPresetProgram(0, 0);
    published();
    undoManager->clearUndoHistory();
    // With a preset's program current, a refresh neither delivers nor sends.
    current().refresh();
    EXPECT_EQ(published(), std::make_pair(0, size_t{0}));
}
} // namespace
