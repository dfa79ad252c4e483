/*
 * Each edit opens its own undo transaction and performs its actions on the application undo
 * manager. drop() maps list rows to program numbers and then calls dragCopy() or dragInsert(). The
 * reorder paths, dragInsert() and sortLibrary(), both go through reorder(), which also rewrites
 * the live set entries, because those entries refer to programs by number. The single-program
 * edits use performAsOneEdit and then notify the data change broadcaster.
 */
#include "application/programlist/ProgramListController.h"

#include "application/ApplicationUndoManager.h"
#include "application/EditTargets.h"
#include "application/actions/SetLiveSetParameterAction.h"
#include "application/actions/SetProgramDataAction.h"
#include "application/actions/SetProgramNameAction.h"
#include "application/actions/SetProgramTuningAction.h"
#include "application/programlist/PresetDataDragItem.h"
#include "application/programlist/ProgramNameText.h"
#include "application/programlist/ProgramOrder.h"
#include "application/programlist/RowDrop.h"
#include "data/CurrentProgramData.h"
#include "data/DataCenter.h"
#include "data/DataChangeBroadcaster.h"
#include "data/program/ProgramParameterTable.h"
#include "data/program/ProgramRecordLayout.h"
#include "data/program/TuningList.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace solmira::application
{
namespace
{
using data::LibraryData;
using data::LiveSetData;
using data::ProgramData;

bool isProgramNumber(int number)
{
    return number >= 0 && number < LibraryData::programCount;
}

// An unknown number prints its diagnostic line and reads as an initial program.
const ProgramData& programOf(const LibraryData& snapshot, int number, const ProgramData& initialProgram)
{
    const auto& program = snapshot.program(number);
    return isProgramNumber(number) ? program : initialProgram;
}
} // namespace

void ProgramListController::updateCurrentProgram(const std::vector<int>& selection)
{
    auto* current = data::CurrentProgramData::getInstance();
    if (selection.size() == 1)
        current->selectLibraryProgram(selection.front());
    else
        current->clear();
}

void ProgramListController::updateCurrentProgramWithForcedReset(const std::vector<int>& selection)
{
    auto* current = data::CurrentProgramData::getInstance();
    current->clear();
    if (selection.size() == 1)
        current->selectLibraryProgram(selection.front());
}

void ProgramListController::dragInsert(const std::vector<int>& order, int)
{
    // The gap is not used here, because the order already places the dropped block.
    reorder(order, "DragInsert");
}

void ProgramListController::sortLibrary(int column)
{
    // Lists the slots in slot order; ProgramOrder::sorted rearranges them by the column into an
    // order for reorder().
    std::vector<int> slots((std::size_t) LibraryData::programCount);
    std::iota(slots.begin(), slots.end(), 0);
    reorder(ProgramOrder::sorted(library, std::move(slots), column, false), "SortLibrary");
}

void ProgramListController::reorder(const std::vector<int>& order, const char* transactionName)
{
    // Every action reads programs from this copy, as they were before the transaction wrote any
    // slot. A source that is not a program number reads as initialProgram.
    const LibraryData snapshot(library);
    const ProgramData initialProgram;
    undoManager().beginNewTransaction(transactionName);
    // newPositionOf[p] is the slot that program p moves to, or emptyEntry when order leaves p out.
    // With an order starting [2, 0, 1], program 2 moves to slot 0.
    std::vector<int> newPositionOf(LibraryData::programCount, LiveSetData::emptyEntry);
    for (int i = 0; i < (int) order.size() && i < LibraryData::programCount; ++i)
    {
        const auto source = order[(std::size_t) i];
        if (isProgramNumber(source))
            newPositionOf[(std::size_t) source] = i;
        // A slot that keeps its own program gets no action, so the undo step holds only real
        // moves. Entries of order past programCount are ignored.
        if (source != i)
            undoManager().perform(new SetProgramDataAction(i, programOf(snapshot, source, initialProgram)));
    }
    for (int liveSet = 0; liveSet < LiveSetData::liveSetCount; ++liveSet)
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
        {
            const auto program = snapshot.liveSets().entry(liveSet, entry);
            // In that example, a live set entry of program 2 becomes 0. An entry that is not a
            // program number becomes emptyEntry, and an entry already equal to its new value gets
            // no action.
            const auto moved =
                isProgramNumber(program) ? newPositionOf[(std::size_t) program] : LiveSetData::emptyEntry;
            if (moved != program)
                undoManager().perform(new SetLiveSetParameterAction(liveSet, entry, moved));
        }
}

void ProgramListController::dragCopy(const std::map<int, int>& targets, int)
{
    // Reading from the snapshot means that copying slot 1 to 2 and slot 2 to 3 in one drop puts
    // the old program 2 in slot 3. Every target gets an action, even a slot copied onto itself.
    const LibraryData snapshot(library);
    const ProgramData initialProgram;
    undoManager().beginNewTransaction("DragCopy");
    for (const auto& [target, source] : targets)
    {
        undoManager().perform(new SetProgramDataAction(target, programOf(snapshot, source, initialProgram)));
    }
}

void ProgramListController::dragCopyFromPreset(const std::map<int, int>& targets)
{
    auto* dataCenter = data::DataCenter::getInstance();
    const ProgramData initialProgram;
    undoManager().beginNewTransaction("DragCopyPreset");
    for (const auto& [target, code] : targets)
    {
        // A code's preset index is 0 to 63 and its program 0 to 1023. An index past the library's
        // presets, or a program past programCount, writes the initial program; only the bad
        // program number prints a line.
        const auto presetIndex = PresetDataDragItem::presetIndexOf(code);
        const auto program = PresetDataDragItem::programOf(code);
        const auto known = presetIndex < dataCenter->getPresets().count() && isProgramNumber(program);
        if (!isProgramNumber(program))
            std::printf("Preset Program Number Error: %d\n", program);
        undoManager().perform(
            new SetProgramDataAction(target, known ? dataCenter->presetProgram(presetIndex, program) : initialProgram));
    }
}

ProgramListController::RenameResult ProgramListController::renameProgram(int program, const juce::String& typed)
{
    const auto& before = library.program(program);
    // The comparison uses the raw text, so an unchanged name adds no undo step, while text that
    // only cleans to the current name still adds one.
    if (typed == before.getName())
        return RenameResult::unchanged;
    // When cleaned() gives nothing, nothing is stored and no notification is sent.
    const auto name = ProgramNameText::cleaned(typed);
    if (!name)
        return RenameResult::rejected;
    undoManager().performAsOneEdit("PasteProgramName", new SetProgramNameAction(program, *name, before));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return RenameResult::renamed;
}

bool ProgramListController::setMicrotuning(int program, int tuningIndex)
{
    const auto& before = library.program(program);
    // The list index is turned into its stored value first, so the comparison is made with the
    // value that would be written.
    const auto value = data::TuningList::storedValueOf(tuningIndex);
    if (value == before.tuningValue())
        return false;
    undoManager().performAsOneEdit("PasteProgramTuning", new SetProgramTuningAction(program, value, before));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

bool ProgramListController::setCategory(int program, int category)
{
    // The copy's record is edited and written back with copyRecord; the library itself changes
    // only through the action.
    auto changed = library.program(program);
    auto record = changed.getRecord();
    if (ProgramData::parameterValue(record, data::ProgramParameterTable::category) == category)
        return false;
    ProgramData::setParameterValue(record, data::ProgramParameterTable::category, category);
    changed.copyRecord(record.data());
    undoManager().performAsOneEdit("SetProgramCategory", new SetProgramDataAction(program, changed));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
    return true;
}

void ProgramListController::toggleLike(int program)
{
    using Layout = data::ProgramRecordLayout;
    auto changed = library.program(program);
    auto record = changed.getRecord();
    // A likeText of "---" counts as not liked; any other text counts as liked.
    const auto liked = ProgramData::likeText(record) != "---";
    if (liked)
        std::fill_n(record.begin() + Layout::firstLikeOffset, Layout::likeCount, (juce::uint8) 0);
    else
        record[Layout::firstLikeOffset] = 1;
    changed.copyRecord(record.data());
    undoManager().performAsOneEdit("SetProgramLike", new SetProgramDataAction(program, changed));
    data::DataChangeBroadcaster::getInstance()->notifyDataChanged();
}

std::vector<int> ProgramListController::drop(DropMode mode, const std::vector<int>& rows,
                                             const std::vector<int>& rowToProgram, int rowCount, int insertionGap,
                                             int hoveredRow)
{
    // Reordering needs every program in slot order: with rows filtered out or sorted, the dragged
    // programs would land between programs the user does not see.
    auto slot = 0;
    // slot advances along the vector, so all_of holds only when rowToProgram reads 0, 1, 2 and so
    // on; an empty vector counts as slot order. A copy needs no slot order, because each row is
    // mapped to its own program.
    const auto inSlotOrder = rowToProgram.empty() || ((int) rowToProgram.size() == data::LibraryData::programCount &&
                                                      std::all_of(rowToProgram.begin(), rowToProgram.end(),
                                                                  [&slot](int program) { return program == slot++; }));
    if (mode == DropMode::move && !inSlotOrder)
        return {};
    const auto landing = RowDrop::of(mode, rows, rowCount, insertionGap, hoveredRow);
    if (!landing)
        return {};
    // Rows outside rowToProgram, such as a hoveredRow of -1, pass through unchanged, so an empty
    // rowToProgram maps each row to the program with the same number.
    const auto programOf = [&rowToProgram](int row)
    { return row < 0 || row >= (int) rowToProgram.size() ? row : rowToProgram[(std::size_t) row]; };
    if (mode == DropMode::copy)
    {
        std::map<int, int> targets;
        for (const auto& [target, source] : landing->copyTargets)
            targets[programOf(target)] = programOf(source);
        dragCopy(targets, programOf(hoveredRow));
    }
    else
    {
        auto programs = landing->order;
        for (auto& row : programs)
            row = programOf(row);
        dragInsert(programs, insertionGap);
    }
    // The landed rows are list rows, not program numbers.
    return landing->landedRows;
}
} // namespace solmira::application
