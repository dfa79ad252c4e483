/*
 * Drives a DraggableTableListBox as the program list: a row is a position in rowToProgram, the
 * order the shared view state gives for the library, and programOf and rowOf convert between rows
 * and program numbers. Selection is held as programs and mirrored both ways with
 * SelectedProgramStatus; followingStatus marks the changes that came from the status, so they are
 * not published back. Presses on rows or cell components choose between click selection and a drag
 * of the selected rows. Drops become controller calls: preset codes copied onto programs, or rows
 * moved or copied through controller.drop.
 */
#include "ui/programlist/ProgramListComponent.h"

#include "application/programlist/DragCopyPreset.h"
#include "application/programlist/PresetDataDragItem.h"
#include "application/programlist/ProgramListDragItem.h"
#include "ui/programlist/HeldKeysDropMode.h"
#include "ui/programlist/ProgramListHeader.h"

#include <algorithm>

namespace solmira::ui
{
ProgramListComponent::ProgramListComponent(ProgramListView& listView,
                                           application::ProgramListControllerInterface& listController)
    : view(listView)
    , controller(listController)
    , rowToProgram(application::ProgramListViewState::getInstance()->rowsFor(view.getLibrary()))
{
    table.setHeader(std::make_unique<ProgramListHeader>());
    table.setUpColumns(view.getColumns());
    table.setDragListener(this);
    // Every press and drag inside the table, on a row or on a cell's own component, may start a drag.
    table.addMouseListener(this, true);
    addAndMakeVisible(table);

    // The rows exist from here on, so the status's selection can be shown.
    table.updateContent();
    // Listeners are registered after the rows exist, and the closing selectedProgramStatusChanged
    // shows the status's selection without publishing it back.
    view.addListener(this);
    view.setColourSource(this);
    data::DataChangeBroadcaster::getInstance()->addListener(this);
    data::SelectedProgramStatus::getInstance()->addListener(this);
    application::ProgramListViewState::getInstance()->addListener(this);
    selectedProgramStatusChanged();
}

ProgramListComponent::~ProgramListComponent()
{
    if (tabBar != nullptr)
        tabBar->removeChangeListener(this);
    if (auto* viewState = application::ProgramListViewState::getInstanceWithoutCreating())
        viewState->removeListener(this);
    data::SelectedProgramStatus::getInstance()->removeListener(this);
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
    view.setColourSource(nullptr);
    view.removeListener(this);
    table.removeMouseListener(this);
    // The cell components go while their rows are whole: deleted together with a row, a cell's
    // accessibility handler would ask the half-destroyed row for its state.
    table.getHeader().removeAllColumns();
    table.updateContent();
}

void ProgramListComponent::listenToTabBar(juce::ChangeBroadcaster& bar)
{
    // Switching bars first unsubscribes from the old one, so only the latest bar triggers a forced
    // reset.
    if (tabBar != nullptr)
        tabBar->removeChangeListener(this);
    tabBar = &bar;
    tabBar->addChangeListener(this);
}

void ProgramListComponent::setRowHeight(int height)
{
    // Zero or negative heights become 1.
    table.setRowHeight(juce::jmax(1, height));
}

void ProgramListComponent::resized()
{
    table.setBounds(getLocalBounds());
}

void ProgramListComponent::refreshRows()
{
    auto rows = application::ProgramListViewState::getInstance()->rowsFor(view.getLibrary());
    // An unchanged order needs no work; otherwise the table is rebuilt and the selection is
    // derived again from programs.
    if (rows == rowToProgram)
        return;
    rowToProgram = std::move(rows);
    table.updateContent();
    table.repaint();
    // The selection is of programs: those still shown stay selected, wherever their rows went, and
    // those no longer shown leave it, so that no command acts on a program the user cannot see.
    {
        // The deselect runs with followingStatus set, so it is not published as an empty
        // selection.
        const juce::ScopedValueSetter<bool> following(followingStatus, true);
        table.deselectAllRows();
    }
    // Reapplies the status's programs through rowOf, which leaves out any program that no longer
    // has a row.
    selectedProgramStatusChanged();
    // If programs fell out, the table's selection now differs from the status, so the narrowed set
    // is published.
    if (selectedPrograms() != data::SelectedProgramStatus::getInstance()->getSelection())
        publishSelection();
}

int ProgramListComponent::programOf(int row) const
{
    // Out-of-range rows give -1, which callers treat as no program.
    return row < 0 || row >= (int) rowToProgram.size() ? -1 : rowToProgram[(std::size_t) row];
}

int ProgramListComponent::rowOf(int programNumber) const
{
    const auto found = std::find(rowToProgram.begin(), rowToProgram.end(), programNumber);
    // A linear search; -1 when the program is not shown in the current order.
    return found == rowToProgram.end() ? -1 : (int) (found - rowToProgram.begin());
}

std::vector<int> ProgramListComponent::selectedPrograms() const
{
    // Rows come ascending, but their programs follow the view's order, so they are sorted again:
    // rows {0, 1} showing programs 7 and 3 give {3, 7}.
    auto programs = table.getSelectedRowNumbers();
    for (auto& row : programs)
        row = programOf(row);
    std::sort(programs.begin(), programs.end());
    return programs;
}

int ProgramListComponent::getNumRows()
{
    return (int) rowToProgram.size();
}

void ProgramListComponent::paintRowBackground(juce::Graphics& g, int rowNumber, int width, int height,
                                              bool rowIsSelected)
{
    // The feedback is read from the table's hover state on every paint; copy mode depends on the
    // drag source and on whether Ctrl is held now.
    view.paintRowBackground(g, rowNumber, width, height, rowIsSelected, table.getDropFeedback(isCopyDrag()));
}

void ProgramListComponent::paintCell(juce::Graphics& g, int rowNumber, int columnId, int width, int height,
                                     bool rowIsSelected)
{
    if (const auto program = programOf(rowNumber); program >= 0)
        view.paintCell(g, program, columnId, width, height, rowIsSelected);
}

juce::Component* ProgramListComponent::refreshComponentForCell(int rowNumber, int columnId, bool isRowSelected,
                                                               juce::Component* existingComponentToUpdate)
{
    const auto program = programOf(rowNumber);
    // A row past the end has no cell component; the one offered is deleted here because returning
    // nullptr does not dispose of it.
    if (program < 0)
    {
        delete existingComponentToUpdate;
        return nullptr;
    }
    return view.refreshComponentForCell(program, columnId, isRowSelected, existingComponentToUpdate);
}

void ProgramListComponent::cellClicked(int rowNumber, int columnId, const juce::MouseEvent& e)
{
    // The list calls this on the press that selects a row, before this component hears of the
    // press, and on the release of a click on a row that was selected already: only that one edits.
    const auto program = programOf(rowNumber);
    // On the selecting press pressHeard is still false, and on a release it is still true, so only
    // a release qualifies; any modifier, a multiple selection or a row with no program also blocks
    // the edit.
    if (!pressHeard || e.mods.isAnyModifierKeyDown() || table.getNumSelectedRows() != 1 || program < 0)
        return;
    // The cell's area is converted to screen coordinates for the in-place editor.
    const auto cell = table.getCellPosition(columnId, rowNumber, true);
    view.editCellInPlace(program, columnId, table.localAreaToGlobal(cell));
}

void ProgramListComponent::selectedRowsChanged(int)
{
    // Selection changes made while following the status are not sent back to it.
    if (!followingStatus)
        publishSelection();
}

void ProgramListComponent::publishSelection()
{
    const auto programs = selectedPrograms();
    data::SelectedProgramStatus::getInstance()->setSelection(programs);
    controller.updateCurrentProgram(programs);
}

void ProgramListComponent::changeListenerCallback(juce::ChangeBroadcaster*)
{
    const auto programs = selectedPrograms();
    // A tab bar change sends the same selection but asks the controller for a forced reset instead
    // of a plain update.
    data::SelectedProgramStatus::getInstance()->setSelection(programs);
    controller.updateCurrentProgramWithForcedReset(programs);
}

void ProgramListComponent::selectedProgramStatusChanged()
{
    // Programs with no row in the current order are skipped, so the table may select fewer
    // programs than the status holds.
    juce::SparseSet<int> rows;
    for (const auto program : data::SelectedProgramStatus::getInstance()->getSelection())
        if (const auto row = rowOf(program); row >= 0)
            rows.addRange({row, row + 1});
    // An unchanged selection leaves the table untouched.
    if (rows == table.getSelectedRows())
        return;
    const juce::ScopedValueSetter<bool> following(followingStatus, true);
    table.setSelectedRows(rows, juce::dontSendNotification);
}

void ProgramListComponent::dataChanged()
{
    const auto changed = view.takeChangedPrograms();
    // With no changed programs the table is left alone.
    if (changed.empty())
        return;
    // An edit may change what the find field matches or where a sorted row goes.
    if (!application::ProgramListViewState::getInstance()->showsSlotOrder())
        refreshRows();
    // Only the visible rows refresh their cell components; only the changed ones repaint.
    table.updateContent();
    // Changed programs that have no row are skipped.
    for (const auto program : changed)
        if (const auto row = rowOf(program); row >= 0)
            table.repaintRow(row);
}

void ProgramListComponent::mouseDown(const juce::MouseEvent&)
{
    // Each press clears the drag flag and marks a press in progress for cellClicked.
    dragStarted = false;
    pressHeard = true;
}

void ProgramListComponent::mouseUp(const juce::MouseEvent&)
{
    pressHeard = false;
}

void ProgramListComponent::mouseDrag(const juce::MouseEvent& e)
{
    startDragIfFarEnough(e);
}

void ProgramListComponent::startDragIfFarEnough(const juce::MouseEvent& e)
{
    // At most one drag per press, and only once the pointer has gone past the table's threshold.
    if (dragStarted || !DraggableTableListBox::hasTravelledFarEnough(e))
        return;
    const auto rows = table.getSelectedRowNumbers();
    if (rows.empty())
        return;
    // The description carries row numbers; once a drag starts, the deferred release selection is
    // cancelled so the dragged selection stays whole.
    if (table.startDraggingRows(application::ProgramListDragItem::describe(rows), e))
    {
        dragStarted = true;
        rowToSelectOnMouseUp = -1;
    }
}

void ProgramListComponent::programListItemMouseDown(int programNumber, const juce::MouseEvent& e)
{
    const auto row = rowOf(programNumber);
    if (row < 0)
        return;
    // Pressing an already selected row defers click selection to the release so that a drag can
    // carry the whole selection; any other row is selected at once according to the modifiers.
    if (table.isRowSelected(row))
        rowToSelectOnMouseUp = row; // a drag of the whole selection may follow
    else
        table.selectRowsBasedOnModifierKeys(row, e.mods, false);
}

void ProgramListComponent::programListItemMouseDrag(int, const juce::MouseEvent&)
{
}

void ProgramListComponent::programListItemMouseUp(int programNumber, const juce::MouseEvent& e)
{
    const auto row = rowOf(programNumber);
    // The deferred selection happens only on a release over the same row with no drag; e.g.
    // clicking one of three selected rows without modifiers narrows the selection to that row.
    if (row >= 0 && row == rowToSelectOnMouseUp && !dragStarted)
        table.selectRowsBasedOnModifierKeys(row, e.mods, true);
    rowToSelectOnMouseUp = -1;
}

bool ProgramListComponent::isCopyDrag() const
{
    // Preset drags always copy; a row drag copies only while Ctrl is held, so the hovered row is
    // highlighted instead of an insert bar being drawn.
    return dragSource == DragSource::presets ||
           (dragSource == DragSource::programs && heldKeysDropMode() == application::DropMode::copy);
}

bool ProgramListComponent::isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails& details)
{
    // The source kind is remembered for isCopyDrag during the hover; row descriptions are tested
    // before preset ones.
    if (application::ProgramListDragItem::rowsOf(details.description))
        dragSource = DragSource::programs;
    else if (application::PresetDataDragItem::codesOf(details.description))
        dragSource = DragSource::presets;
    else
        dragSource = DragSource::none;
    return dragSource != DragSource::none;
}

void ProgramListComponent::itemDropped(const juce::DragAndDropTarget::SourceDetails& details, int insertionGap,
                                       int hoveredRow)
{
    const auto rowCount = getNumRows();
    if (const auto codes = application::PresetDataDragItem::codesOf(details.description))
    {
        // Without a hovered row a preset drop does nothing.
        if (hoveredRow < 0)
            return;
        std::map<int, int> targets;
        std::vector<int> targetRows;
        // Each row that DragCopyPreset pairs with a code is turned into its program, since the
        // controller works in programs while the table reselects by row.
        for (const auto& [row, code] : application::DragCopyPreset(rowCount).map(hoveredRow, *codes))
        {
            targets[programOf(row)] = code;
            targetRows.push_back(row);
        }
        controller.dragCopyFromPreset(targets);
        table.selectRowNumbers(targetRows);
        return;
    }
    const auto rows = application::ProgramListDragItem::rowsOf(details.description);
    // A missing or empty row list ends the drop.
    if (!rows || rows->empty())
        return;
    // A drop that lands nowhere changes nothing, the selection included.
    if (const auto dropped =
            controller.drop(heldKeysDropMode(), *rows, rowToProgram, rowCount, insertionGap, hoveredRow);
        !dropped.empty())
        table.selectRowNumbers(dropped);
}
} // namespace solmira::ui
