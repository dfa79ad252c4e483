/*
 * Tests ProgramComparison, which turns two programs into rows: parameter table rows for the common
 * part and the sub timbres, rows for runs of bytes that no table row describes, and text rows for
 * programmer and comment. Each row carries both display texts and a differs flag. It also tests
 * ProgramCompareModel. That model picks its two subjects from the list selection and the preset
 * window. It then compares them again whenever the library changes, and it can hide rows that do
 * not differ. The model tests delete the singletons they used, so each test starts with fresh
 * ones.
 */
#include "application/compare/ProgramComparison.h"
#include "application/compare/ProgramCompareModel.h"
#include "application/preset/PresetProgramSelection.h"
#include "data/DataCenter.h"
#include "data/SelectedProgramStatus.h"
#include "data/program/ProgramParameterTable.h"

#include <gtest/gtest.h>

namespace
{
using solmira::application::PresetProgramSelection;
using solmira::application::ProgramCompareModel;
using solmira::application::ProgramComparisonRow;
using solmira::data::DataCenter;
using solmira::data::ProgramData;
using Part = ProgramComparisonRow::Part;

/** Program with record byte offset set to value. */
ProgramData withByte(ProgramData program, std::size_t offset, juce::uint8 value)
{
    // Works on a copy of the record and writes it back whole, so the program's own checks on
    // copyRecord apply.
    auto record = program.getRecord();
    record[offset] = value;
    program.copyRecord(record.data());
    return program;
}

std::vector<ProgramComparisonRow> differing(const std::vector<ProgramComparisonRow>& rows)
{
    std::vector<ProgramComparisonRow> result;
    // Keeps only the rows flagged as different, in their original order.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(result), [](const auto& row) { return row.differs; });
    return result;
}

// Octave is common byte 16; Cutoff is sub timbre bytes 44-45 (record 250-251), of which the table
// reads the first only; record byte 27 lies between two common rows and no row describes it.
TEST(ProgramComparison, MarksACommonByteASubTimbreSecondByteAndAnUndescribedByte)
{
    const ProgramData first;
    auto second = withByte(first, 16, 0xff);
    // XOR with a nonzero mask always changes the byte, whatever it held.
    second = withByte(second, 251, static_cast<juce::uint8>(first.getRecord()[251] ^ 0x5a));
    // Adding one to the byte that lies outside every table row must yield a row for undescribed
    // bytes.
    second = withByte(second, 27, static_cast<juce::uint8>(first.getRecord()[27] + 1));

    const auto rows = differing(solmira::application::ProgramComparison::compare(first, second));

    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].part, Part::common);
    EXPECT_EQ(rows[0].name, "Octave");
    EXPECT_NE(rows[0].first, rows[0].second);

    EXPECT_EQ(rows[1].part, Part::subTimbre);
    EXPECT_EQ(rows[1].name, "Cutoff");
    // The display texts agree; the stored bytes beside them show the difference.
    EXPECT_EQ(rows[1].first.upToFirstOccurrenceOf("[", false, false),
              rows[1].second.upToFirstOccurrenceOf("[", false, false));
    // The bracketed bytes are what make the two rows differ even though their shown values agree.
    EXPECT_TRUE(rows[1].first.contains("[")) << rows[1].first;
    EXPECT_NE(rows[1].first, rows[1].second);

    EXPECT_EQ(rows[2].part, Part::undescribedBytes);
    // The row for undescribed bytes is named after its starting offset, 27.
    EXPECT_TRUE(rows[2].name.startsWith("27")) << rows[2].name;
}

TEST(ProgramComparison, EqualProgramsDifferNowhereAndEveryByteIsShownOnce)
{
    ProgramData program;
    program.information.programmer = "A. Musician";
    const auto rows = solmira::application::ProgramComparison::compare(program, program);

    EXPECT_TRUE(differing(rows).empty());
    std::size_t shownBytes = 0;
    int tableRows = 0;
    for (const auto& row : rows)
    {
        // Undescribed bytes are shown as two characters per byte, so dropping the spaces and
        // halving the length counts them.
        if (row.part == Part::undescribedBytes)
            shownBytes += static_cast<std::size_t>(row.first.removeCharacters(" ").length() / 2);
        else if (row.part != Part::texts)
            ++tableRows;
    }
    // Text rows are left out, so 50 + 2 * 63 = 176 table rows remain.
    EXPECT_EQ(tableRows, 50 + 2 * 63);
    // Every byte is in one row: the table rows' bytes plus the undescribed runs make the record.
    std::size_t describedBytes = 0;
    for (int section = 0; section < 3; ++section)
    {
        const auto* table = solmira::data::ProgramParameterTable::findSection(section);
        for (int number = 0; number < table->rowCount; ++number)
            describedBytes += table->rows[number].byteCount;
    }
    // Adding up byteCount over all three table sections plus the undescribed runs must give
    // exactly the record size, so no byte is missing or counted twice.
    EXPECT_EQ(describedBytes + shownBytes, solmira::data::ProgramRecordLayout::recordSize);
}

TEST(ProgramComparison, ComparesTheProgrammerAndCommentTexts)
{
    ProgramData first;
    ProgramData second;
    first.information.comment = "night pad";
    // The texts differ only in the case of one letter, so the comparison must be case sensitive to
    // report this row.
    second.information.comment = "Night pad";
    const auto rows = differing(solmira::application::ProgramComparison::compare(first, second));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].part, Part::texts);
    EXPECT_EQ(rows[0].first, "night pad");
}

class ProgramCompareModelTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Deleting these singletons makes the next getInstance build fresh ones, so a selection
        // left by one case or test cannot leak into the next.
        delete PresetProgramSelection::getInstanceWithoutCreating();
        delete solmira::data::SelectedProgramStatus::getInstanceWithoutCreating();
        delete DataCenter::getInstanceWithoutCreating();
    }
};

TEST_F(ProgramCompareModelTest, TakesTwoListProgramsOrOneAndThePresetWindowsProgram)
{
    const struct
    {
        std::vector<int> selection;
        bool presetSelected;
        std::optional<std::pair<int, int>> subjects; // list slot, then slot or preset program
    } cases[] = {
        {{}, false, std::nullopt},
        {{}, true, std::nullopt},
        {{3}, false, std::nullopt},
        {{3, 7}, false, std::make_pair(3, 7)},
        {{3, 7}, true, std::make_pair(3, 7)},
        {{3}, true, std::make_pair(3, 5)},
        {{3, 7, 9}, true, std::nullopt},
    };
    // Two list programs take precedence over the preset window. One list program needs a preset
    // selection, here program 5 of {2, 5}. Three or more list programs, or none, give no pair.
    for (const auto& c : cases)
    {
        solmira::data::SelectedProgramStatus::getInstance()->setSelection(c.selection);
        auto* preset = PresetProgramSelection::getInstance();
        if (c.presetSelected)
            preset->select({2, 5});
        else
            preset->clear();

        const auto subjects = ProgramCompareModel::subjectsOfSelection();
        ASSERT_EQ(subjects.has_value(), c.subjects.has_value()) << c.selection.size() << " " << c.presetSelected;
        if (!subjects)
            continue;
        EXPECT_FALSE(subjects->first.isPreset());
        EXPECT_EQ(subjects->first.programIndex, c.subjects->first);
        EXPECT_EQ(subjects->second.programIndex, c.subjects->second);
        // The second subject comes from the preset window only when exactly one list program is
        // selected.
        EXPECT_EQ(subjects->second.isPreset(), c.selection.size() == 1);
    }
}

TEST_F(ProgramCompareModelTest, FollowsEditsOfTheLibraryAndShowsOnlyDifferencesOnRequest)
{
    auto* dataCenter = DataCenter::getInstance();
    dataCenter->program(0).setName("Warm Pad");
    dataCenter->program(1).setName("Warm Pad");
    // Compares library slots 0 and 1, whose names are equal to begin with.
    ProgramCompareModel model({-1, 0}, {-1, 1});
    EXPECT_EQ(model.countDifferences(), 0);
    EXPECT_EQ(model.titleOf(1), "Prog 002 Warm Pad");

    dataCenter->program(1).setName("Warm Pads");
    // No explicit refresh happens: the model sees the rename through the library, and "Warm Pad"
    // against "Warm Pads" differs in one name character.
    EXPECT_EQ(model.countDifferences(), 1);
    EXPECT_EQ(model.titleOf(1), "Prog 002 Warm Pads");
    model.setOnlyDifferences(true);
    const auto rows = model.rows();
    ASSERT_EQ(rows.size(), 1u);
    // The single differing row is the ninth name character, the one only the second name fills.
    EXPECT_EQ(rows[0].name, "Program Name 9");
}
} // namespace
