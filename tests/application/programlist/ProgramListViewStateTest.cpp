/*
 * Checks ProgramListViewState, the singleton holding the program list's query and sort, against a
 * library of six named programs. rowsFor turns the query and sort into a list of slot numbers
 * without reordering the library. Every query word must match, by name, by other list texts such
 * as the VCO and microtuning texts, by 1-based program number, by a number range or by the like
 * mark. cycleSort steps a column through ascending, descending and back to slot order.
 */
#include "application/programlist/ProgramListViewState.h"
#include "data/program/ProgramRecordLayout.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::ProgramListViewState;
using solmira::data::LibraryData;

/** Slots 0 to 5 named, slots 2 and 4 liked; the rest are initial programs. */
std::unique_ptr<LibraryData> namedLibrary()
{
    auto library = std::make_unique<LibraryData>();
    const char* names[] = {"Warm Pad", "Bass 80s", "Bright Pad", "Lead", "pad warm", "Organ"};
    for (int slot = 0; slot < (int) std::size(names); ++slot)
        library->program(slot).setName(names[slot]);
    for (const auto slot : {2, 4})
    {
        // Setting the second like byte is enough for a slot to count as liked for "@" and the like
        // column.
        auto record = library->program(slot).getRecord();
        record[solmira::data::ProgramRecordLayout::firstLikeOffset + 1] = 1;
        library->program(slot).copyRecord(record.data());
    }
    return library;
}

class ProgramListViewStateTest : public testing::Test
{
protected:
    // Deleting the singleton after each test gives the next one a fresh query and sort.
    void TearDown() override { delete ProgramListViewState::getInstanceWithoutCreating(); }

    std::vector<int> firstRows(int count) const
    {
        auto rows = state().rowsFor(*library);
        rows.resize(std::min((std::size_t) count, rows.size()));
        return rows;
    }

    static ProgramListViewState& state() { return *ProgramListViewState::getInstance(); }

    std::unique_ptr<LibraryData> library = namedLibrary();
};

TEST_F(ProgramListViewStateTest, EveryWordMustMatchANumberARangeOrTheLikeMark)
{
    const struct
    {
        const char* query;
        std::vector<int> slots;
    } cases[] = {
        {"pad", {0, 2, 4}},
        {"PAD warm", {0, 4}},
        {"80s", {1}},
        {"4", {3}},
        {"2-3", {1, 2}},
        {"3-2", {1, 2}},
        {"@", {2, 4}},
        {"@ pad 1-4", {2}},
        {"saw organ", {5}}, // the VCO text and the name
        {"werckmeister", {}},
        // As a Japanese input method types them: full-width letters and digits, an ideographic space.
        {"\xef\xbd\x90\xef\xbd\x81\xef\xbd\x84\xe3\x80\x80\xef\xbc\x91-\xef\xbc\x93", {0, 2}},
    };
    // Numbers are 1-based: "4" finds slot 3, and "2-3" and "3-2" both give slots 1 and 2. "@"
    // matches the liked slots 2 and 4, and "@ pad 1-4" keeps only slot 2, the one passing all
    // three words.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.query);
        state().setQuery(juce::CharPointer_UTF8(c.query));
        EXPECT_EQ(state().rowsFor(*library), c.slots);
    }
    // Every program has a microtuning text matching "equal", so all 500 rows pass.
    state().setQuery("equal");
    EXPECT_EQ(state().rowsFor(*library).size(), (std::size_t) LibraryData::programCount) << "the microtuning text";
    // A query of spaces only counts as no filter and shows slot order.
    state().setQuery("  ");
    EXPECT_FALSE(state().isFiltered());
    EXPECT_TRUE(state().showsSlotOrder());
}

TEST_F(ProgramListViewStateTest, AHeaderClickSortsAscendingThenDescendingThenBackToSlotOrder)
{
    // The range keeps only the six named slots, so each sort result lists just those.
    state().setQuery("1-6");
    const struct
    {
        int column;
        ProgramListViewState::Direction direction;
        std::vector<int> slots;
    } clicks[] = {
        {ProgramListViewState::nameColumn, ProgramListViewState::Direction::ascending, {1, 2, 3, 5, 4, 0}},
        {ProgramListViewState::nameColumn, ProgramListViewState::Direction::descending, {0, 4, 5, 3, 2, 1}},
        {ProgramListViewState::nameColumn, ProgramListViewState::Direction::slotOrder, {0, 1, 2, 3, 4, 5}},
        {ProgramListViewState::likeColumn, ProgramListViewState::Direction::ascending, {2, 4, 0, 1, 3, 5}},
        {ProgramListViewState::numberColumn, ProgramListViewState::Direction::ascending, {0, 1, 2, 3, 4, 5}},
        {ProgramListViewState::numberColumn, ProgramListViewState::Direction::descending, {5, 4, 3, 2, 1, 0}},
    };
    // Name sorting ignores case, so "pad warm" (slot 4) falls between "Organ" and "Warm Pad". The
    // like column puts liked slots 2 and 4 first and the rest in slot order; a click on a new
    // column starts at ascending.
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.column);
        state().cycleSort(click.column);
        EXPECT_EQ(state().getSortDirection(), click.direction);
        EXPECT_EQ(state().rowsFor(*library), click.slots);
    }
    EXPECT_EQ(library->program(0).getName().trimEnd(), "Warm Pad") << "the library's order is not touched";
}
} // namespace
