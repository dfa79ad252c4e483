/*
 * Exercises the program list's editing: the helpers that turn a drag into a new row order or into
 * a map of target rows to sources, and ProgramListController, which applies drags, sorting,
 * renames and per-program fields to the 500-program library. Each controller edit is checked to
 * record one named undo step and to keep live-set entries pointing at the same programs after rows
 * move. The fixture names every program "P" plus its number and clears presets and undo history
 * around each test, so names show where each program went and no undo state leaks between tests.
 */
#include "application/programlist/ProgramListController.h"
#include "application/ApplicationUndoManager.h"
#include "application/programlist/DragCopyPreset.h"
#include "application/programlist/DragCopyTarget.h"
#include "application/programlist/DragInsertOrder.h"
#include "application/programlist/PresetDataDragItem.h"
#include "application/programlist/ProgramListViewState.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/program/ProgramListTexts.h"
#include "data/program/ProgramRecordLayout.h"
#include "support/RecordingTransmission.h"
#include "support/TestSettingsFolder.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::ProgramListController;
using solmira::data::DataCenter;

constexpr int rowCount = 500;

class ProgramListControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dataCenter()->initializeLibrary();
        dataCenter()->getPresets().clear();
        for (int i = 0; i < rowCount; ++i)
            dataCenter()->program(i).setName("P" + juce::String(i));
        undoManager()->clearUndoHistory();
    }

    void TearDown() override
    {
        dataCenter()->getPresets().clear();
        undoManager()->clearUndoHistory();
    }

    static DataCenter* dataCenter() { return DataCenter::getInstance(); }
    static solmira::application::ApplicationUndoManager* undoManager()
    {
        return solmira::application::ApplicationUndoManager::getInstance();
    }
    // Stored names are padded to 12 characters, so comparisons trim the end.
    static juce::String nameOf(int program) { return dataCenter()->program(program).getName().trimEnd(); }
    static std::vector<juce::String> namesOf(int first, int count)
    {
        std::vector<juce::String> names;
        for (int i = first; i < first + count; ++i)
            names.push_back(nameOf(i));
        return names;
    }
    static int liveSetEntry(int liveSet, int entry)
    {
        return dataCenter()->getLibrary().liveSets().entry(liveSet, entry);
    }

    ProgramListController controller{dataCenter()->getLibrary()};
};

// getOrder()[i] is the old row now at position i. The gap is a place between rows in the old
// numbering, so gap 5 lies just before old row 5; the dragged rows leave, keep their relative
// order and land together there. For {0, 1} at gap 5 the rest read 2, 3, 4, 5…, so the block goes
// in after 4 and the new positions are 3 and 4.
TEST(DragInsertOrderTest, TheDraggedBlockLandsAtTheGapCountedWithoutIt)
{
    const struct
    {
        std::vector<int> dragged;
        int gap;
        std::vector<int> head; // the first positions of the new order
        std::vector<int> newPositions;
    } cases[] = {
        {{0, 1}, 5, {2, 3, 4, 0, 1, 5, 6}, {3, 4}},
        {{3, 4}, 0, {3, 4, 0, 1, 2, 5}, {0, 1}},
        {{2}, 2, {0, 1, 2, 3}, {2}},
        {{2}, 3, {0, 1, 2, 3}, {2}},
        {{1, 4}, 3, {0, 2, 1, 4, 3, 5}, {2, 3}},
        {{0}, rowCount, {1, 2, 3}, {rowCount - 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << ", first dragged " << c.dragged.front());
        // Gaps 2 and 3 are the two edges of row 2, so dropping row 2 on either leaves the order as
        // it was; dragged rows {1, 4} at gap 3 become adjacent at positions 2 and 3.
        solmira::application::DragInsertOrder order(rowCount);
        order.compute(c.dragged, c.gap);
        // The order must stay a permutation of all rows: sorted, it has to give 0 to 499 with each
        // row once.
        ASSERT_EQ(order.getOrder().size(), (std::size_t) rowCount);
        EXPECT_EQ(std::vector<int>(order.getOrder().begin(), order.getOrder().begin() + (long) c.head.size()), c.head);
        EXPECT_EQ(order.getNewPositions(), c.newPositions);
        auto sorted = order.getOrder();
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < rowCount; ++i)
            ASSERT_EQ(sorted[(std::size_t) i], i) << "every row appears once";
    }
}

// Map keys are target rows and values are source rows or codes. DragCopyTarget shifts a block that
// would run past row 499 upward so it ends there, while DragCopyPreset keeps the hovered start and
// leaves out what does not fit.
TEST(DragTargetMapTest, CopiesStopAtTheLastRow)
{
    using Map = std::map<int, int>;
    EXPECT_EQ(solmira::application::DragCopyTarget(rowCount).map(499, {7, 8, 9}), (Map{{497, 7}, {498, 8}, {499, 9}}))
        << "a Ctrl drag onto the last row moves up";
    EXPECT_EQ(solmira::application::DragCopyTarget(rowCount).map(10, {3, 40}), (Map{{10, 3}, {11, 40}}));
    EXPECT_EQ(solmira::application::DragCopyPreset(rowCount).map(498, {5, 6, 7}), (Map{{498, 5}, {499, 6}}))
        << "preset programs past the last row are left out";
    EXPECT_TRUE(solmira::application::DragCopyPreset(rowCount).map(-1, {5}).empty()) << "no row under the pointer";
}

TEST_F(ProgramListControllerTest, ADragInsertReordersAndRenumbersTheLiveSetsInOneUndoStep)
{
    // Entries hold program numbers; dragging 0 and 1 to gap 5 gives the order 2, 3, 4, 0, 1, so
    // program 0 becomes 3 and program 4 becomes 2, while program 9 keeps its place.
    auto& liveSets = dataCenter()->getLibrary().liveSets();
    liveSets.setEntry(0, 0, 0); // follows program 0 to its new number
    liveSets.setEntry(1, 7, 4); // program 4 moves up by two
    liveSets.setEntry(3, 2, 9); // untouched
    solmira::application::DragInsertOrder order(rowCount);
    order.compute({0, 1}, 5);

    controller.dragInsert(order.getOrder(), 5);

    EXPECT_EQ(namesOf(0, 7), (std::vector<juce::String>{"P2", "P3", "P4", "P0", "P1", "P5", "P6"}));
    EXPECT_EQ(liveSetEntry(0, 0), 3);
    EXPECT_EQ(liveSetEntry(1, 7), 2);
    EXPECT_EQ(liveSetEntry(3, 2), 9);
    // An entry never set stays empty; renumbering does not fill it.
    EXPECT_EQ(liveSetEntry(2, 0), solmira::data::LiveSetData::emptyEntry);
    EXPECT_EQ(undoManager()->getUndoDescription(), "DragInsert");

    // A single undo restores both the names and the live-set entries.
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(namesOf(0, 7), (std::vector<juce::String>{"P0", "P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(liveSetEntry(0, 0), 0);
    EXPECT_EQ(liveSetEntry(1, 7), 4);
    EXPECT_FALSE(undoManager()->canUndo()) << "the whole reorder was one step";
}

// Sorted by name, "Alpha" and "Mid" come first and "Zed" last; the live sets follow their programs.
TEST_F(ProgramListControllerTest, SortingTheLibraryByNameIsOneUndoStepWithTheLiveSetsFollowing)
{
    dataCenter()->program(0).setName("Zed");
    dataCenter()->program(1).setName("Alpha");
    dataCenter()->program(2).setName("Mid");
    auto& liveSets = dataCenter()->getLibrary().liveSets();
    liveSets.setEntry(0, 0, 0);
    liveSets.setEntry(2, 5, 2);
    liveSets.setEntry(3, 1, 30);

    // The sorted order is Alpha, Mid, then P3 to P499 in natural order at rows 2 to 498, and Zed
    // last. The entry for P30 thus moves to 2 + (30 − 3) = 29, Zed's to 499 and Mid's to 1.
    controller.sortLibrary(solmira::application::ProgramListViewState::nameColumn);

    EXPECT_EQ(namesOf(0, 4), (std::vector<juce::String>{"Alpha", "Mid", "P3", "P4"}));
    EXPECT_EQ(nameOf(499), "Zed");
    EXPECT_EQ(nameOf(498), "P499") << "natural order: P3 before P10";
    EXPECT_EQ(liveSetEntry(0, 0), 499);
    EXPECT_EQ(liveSetEntry(2, 5), 1);
    EXPECT_EQ(liveSetEntry(3, 1), 29);
    EXPECT_EQ(undoManager()->getUndoDescription(), "SortLibrary");

    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(namesOf(0, 3), (std::vector<juce::String>{"Zed", "Alpha", "Mid"}));
    EXPECT_EQ(liveSetEntry(0, 0), 0);
    EXPECT_EQ(liveSetEntry(3, 1), 30);
    EXPECT_FALSE(undoManager()->canUndo());
}

// The category and the like mark change in place, each as one undo step named for the Edit menu.
TEST_F(ProgramListControllerTest, CategoryAndLikeChangeInPlaceAsOneUndoStepEach)
{
    const auto textsOf = [](int program)
    { return solmira::data::ProgramListTexts::of(dataCenter()->program(program), program); };
    // setCategory returns whether anything changed; the second call with the same category returns
    // false and records nothing.
    EXPECT_TRUE(controller.setCategory(7, 3));
    EXPECT_EQ(textsOf(7).category, "PAD/STRINGS");
    EXPECT_EQ(nameOf(7), "P7") << "the rest of the record is kept";
    EXPECT_FALSE(controller.setCategory(7, 3)) << "no step when nothing changes";
    EXPECT_EQ(undoManager()->getUndoDescription(), "SetProgramCategory");

    // The like byte is written straight into the record, outside the controller, so no undo step
    // exists for it; a nonzero byte at +2 makes program 8 liked.
    auto record = dataCenter()->program(8).getRecord();
    record[solmira::data::ProgramRecordLayout::firstLikeOffset + 2] = 5;
    dataCenter()->program(8).copyRecord(record.data());
    controller.toggleLike(8);
    EXPECT_EQ(textsOf(8).like, "---") << "a liked program: every like byte cleared";
    // Toggling a program with no like byte set sets only the first like byte to 1.
    controller.toggleLike(8);
    const auto& liked = dataCenter()->program(8).getRecord();
    EXPECT_EQ(liked[solmira::data::ProgramRecordLayout::firstLikeOffset], 1);
    EXPECT_EQ(liked[solmira::data::ProgramRecordLayout::firstLikeOffset + 2], 0);
    EXPECT_EQ(undoManager()->getUndoDescription(), "SetProgramLike");

    // Three undo steps exist: the category change and the two like toggles. Undoing both toggles
    // brings back the 5 written directly, and the third undo restores program 7's initial
    // category.
    ASSERT_TRUE(undoManager()->undo());
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(dataCenter()->program(8).getRecord()[solmira::data::ProgramRecordLayout::firstLikeOffset + 2], 5);
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(textsOf(7).category, "POLY SYNTH");
}

TEST_F(ProgramListControllerTest, ACopyOntoOverlappingRowsReadsTheOldPrograms)
{
    // The block moves up to rows 497 to 499 with sources 496 to 498, so targets overlap sources.
    // Row 498 ends up with P497, not with the P496 just written to row 497, which shows every
    // source is read before any row is written.
    controller.dragCopy(solmira::application::DragCopyTarget(rowCount).map(499, {496, 497, 498}), 499);
    EXPECT_EQ(namesOf(496, 4), (std::vector<juce::String>{"P496", "P496", "P497", "P498"}));
    EXPECT_EQ(undoManager()->getUndoDescription(), "DragCopy");

    // Source 600 lies outside the 500 rows.
    controller.dragCopy({{3, 600}}, 3);
    EXPECT_EQ(nameOf(3), "Init Program") << "an unknown source copies an initial program";

    ASSERT_TRUE(undoManager()->undo());
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(namesOf(496, 4), (std::vector<juce::String>{"P496", "P497", "P498", "P499"}));
    EXPECT_EQ(nameOf(3), "P3");
    EXPECT_FALSE(undoManager()->canUndo());
}

// A filtered view shows programs 0, 2 and 4 in rows 0 to 2: a copy lands on the programs shown,
// a reorder is refused.
TEST_F(ProgramListControllerTest, OnAFilteredViewACopyLandsOnTheProgramsShownAndAMoveIsRefused)
{
    // View row i shows program shown[i].
    const std::vector<int> shown{0, 2, 4};
    using solmira::application::DropMode;
    // A move on a filtered view returns no rows, changes no names and records no undo step.
    EXPECT_TRUE(controller.drop(DropMode::move, {0}, shown, 3, 2, -1).empty());
    EXPECT_EQ(namesOf(0, 5), (std::vector<juce::String>{"P0", "P1", "P2", "P3", "P4"}));
    EXPECT_FALSE(undoManager()->canUndo());

    // The copy hovers view row 2, which shows program 4, so program 0 is copied over program 4;
    // the returned {2} is the view row that received it.
    EXPECT_EQ(controller.drop(DropMode::copy, {0}, shown, 3, -1, 2), (std::vector<int>{2}));
    EXPECT_EQ(namesOf(0, 5), (std::vector<juce::String>{"P0", "P1", "P2", "P3", "P0"}));
}

TEST_F(ProgramListControllerTest, APresetDropCopiesThePresetProgramsThatFit)
{
    auto preset = std::make_unique<solmira::data::PresetData>();
    for (int i = 0; i < 3; ++i)
        preset->program(i).setName("Preset " + juce::String(i));
    dataCenter()->getPresets().add(*preset);
    using solmira::application::PresetDataDragItem;
    const std::vector<int> codes{PresetDataDragItem::code(0, 0), PresetDataDragItem::code(0, 1),
                                 PresetDataDragItem::code(0, 2)};

    // From row 498 only two programs fit, so row 497 keeps P497 and Preset 2 is not copied.
    controller.dragCopyFromPreset(solmira::application::DragCopyPreset(rowCount).map(498, codes));
    EXPECT_EQ(namesOf(497, 3), (std::vector<juce::String>{"P497", "Preset 0", "Preset 1"}));
    EXPECT_EQ(undoManager()->getUndoDescription(), "DragCopyPreset");

    // Preset 5 does not exist and preset 0 has no program 700.
    controller.dragCopyFromPreset({{0, PresetDataDragItem::code(5, 1)}, {1, PresetDataDragItem::code(0, 700)}});
    EXPECT_EQ(namesOf(0, 2), (std::vector<juce::String>{"Init Program", "Init Program"}))
        << "a missing preset or program number copies an initial program";

    ASSERT_TRUE(undoManager()->undo());
    ASSERT_TRUE(undoManager()->undo());
    EXPECT_EQ(namesOf(498, 2), (std::vector<juce::String>{"P498", "P499"}));
    EXPECT_FALSE(undoManager()->canUndo());
}

TEST_F(ProgramListControllerTest, RenamingCleansTheNameOrKeepsTheOldOne)
{
    using Result = ProgramListController::RenameResult;
    const struct
    {
        const char* typed;
        Result result;
        const char* stored; // the 12 stored characters
    } cases[] = {
        {"Bass", Result::renamed, "Bass        "},
        {"Pad~One", Result::renamed, "Pad One     "},
        {"A very long program name", Result::renamed, "A very long "},
        {"\xc3\xa4\xc3\xb6\xc3\xbc", Result::rejected, "P7          "},
        {"", Result::rejected, "P7          "},
        {"P7          ", Result::unchanged, "P7          "},
    };
    // Each case resets program 7 to P7 and clears the history, so canUndo reflects only this
    // rename.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        dataCenter()->program(7).setName("P7");
        undoManager()->clearUndoHistory();
        // Names are cut to 12 characters and padded with spaces and a tilde becomes a space, while
        // an empty name or the escaped UTF-8 one is rejected and P7 stays. Typing the stored
        // padded name again gives unchanged and records no step.
        EXPECT_EQ(controller.renameProgram(7, juce::String::fromUTF8(c.typed)), c.result);
        EXPECT_EQ(dataCenter()->program(7).getName(), c.stored);
        EXPECT_EQ(undoManager()->canUndo(), c.result == Result::renamed);
        if (c.result == Result::renamed)
        {
            EXPECT_EQ(undoManager()->getUndoDescription(), "PasteProgramName");
        }
    }
}

TEST_F(ProgramListControllerTest, TheMicrotuningIndexMapsToTheStoredByte)
{
    // Indices 0 to 22 are stored as themselves; from 23 on the byte is the index plus 105, so 23
    // gives 128 and 34 gives 139.
    const struct
    {
        int index;
        int stored;
    } cases[] = {{0, 0}, {13, 13}, {22, 22}, {23, 128}, {25, 130}, {29, 134}, {34, 139}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        // Byte 50 is written before each case; the next line shows it reads as index 0, so every
        // setMicrotuning starts from index 0.
        dataCenter()->program(4).setTuningValue(50);
        EXPECT_EQ(dataCenter()->program(4).tuningIndex(), 0) << "an unknown byte shows Equal Tempered";
        // For index 0 the return value is let pass either way; only the stored byte and the index
        // read back are checked.
        EXPECT_TRUE(controller.setMicrotuning(4, c.index) || c.stored == 0);
        EXPECT_EQ(dataCenter()->program(4).tuningValue(), c.stored);
        EXPECT_EQ(dataCenter()->program(4).tuningIndex(), c.index);
    }
    // The loop ended on index 34, so choosing it again returns false.
    EXPECT_FALSE(controller.setMicrotuning(4, 34)) << "the same choice again is no edit";
    EXPECT_EQ(undoManager()->getUndoDescription(), "PasteProgramTuning");
}

TEST_F(ProgramListControllerTest, OneSelectedProgramIsCurrentAndAnyOtherSelectionNone)
{
    auto* current = solmira::data::CurrentProgramData::getInstance();
    solmira::test::RecordingTransmission sent;
    current->setTransmission(&sent);
    // A single selection makes that library program current; a selection of two leaves none.
    controller.updateCurrentProgram({12});
    EXPECT_EQ(current->getSource(), solmira::data::CurrentProgramData::sourceLibrary);
    EXPECT_EQ(current->getProgramIndex(), 12);
    controller.updateCurrentProgram({12, 13});
    EXPECT_EQ(current->getSource(), solmira::data::CurrentProgramData::sourceNone);
    controller.updateCurrentProgram({3});
    controller.updateCurrentProgram({3});
    EXPECT_EQ(sent.programs.size(), 2u) << "an unchanged current program is not sent again";
    controller.updateCurrentProgramWithForcedReset({3});
    EXPECT_EQ(current->getProgramIndex(), 3);
    EXPECT_EQ(sent.programs.size(), 3u) << "a tab change sends it anew";
    controller.updateCurrentProgram({});
    EXPECT_EQ(current->getSource(), solmira::data::CurrentProgramData::sourceNone);
    controller.updateCurrentProgram({0});
    // The transmission pointer is cleared before sent, a local, goes out of scope, and queued
    // messages are flushed so nothing from this test runs later.
    current->setTransmission(nullptr);
    solmira::test::dispatchPendingMessages();
}
} // namespace
