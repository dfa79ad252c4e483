#pragma once

#include "application/programlist/ProgramListViewState.h"
#include "data/DataChangeBroadcaster.h"
#include "data/SelectedProgramStatus.h"
#include "ui/programlist/DraggableTableListBox.h"
#include "ui/programlist/ProgramListView.h"

namespace solmira::ui
{
/** The program list: 500 rows of programs, where the user selects, renames, chooses a tuning and
    drags programs to reorder or copy them, or drops programs of a preset.

    Publishes its selection to SelectedProgramStatus and follows it back. Drags start through the
    nearest drag container above it, so that they reach the live sets beside the list. Rows map to
    program numbers as ProgramListViewState has them: only the programs the find field matches, in
    slot order or sorted by a column. Reordering by an insert-drag works only on the rows in slot
    order with nothing filtered out; a drop from the preset window copies onto the rows shown from
    the one under the pointer on.
*/
class ProgramListComponent : public juce::Component,
                             public juce::TableListBoxModel,
                             public juce::ChangeListener,
                             private data::DataChangeObserver,
                             private DraggableTableListBoxListener,
                             private data::SelectedProgramStatusObserver,
                             private ProgramListViewListener,
                             private application::ProgramListViewStateListener
{
public:
    ProgramListComponent(ProgramListView& view, application::ProgramListControllerInterface& controller);
    ~ProgramListComponent() override;

    /** Hears tab changes of the main tab bar until this list is deleted. */
    void listenToTabBar(juce::ChangeBroadcaster& tabBar);

    void setRowHeight(int height);
    DraggableTableListBox& getTable() noexcept { return table; }

    void resized() override;

    int getNumRows() override;
    void paintRowBackground(juce::Graphics&, int rowNumber, int width, int height, bool rowIsSelected) override;
    void paintCell(juce::Graphics&, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    juce::Component* refreshComponentForCell(int rowNumber, int columnId, bool isRowSelected,
                                             juce::Component* existingComponentToUpdate) override;
    void selectedRowsChanged(int lastRowSelected) override;
    /** A click on a row that was selected alone before: its category or like mark is edited in place. */
    void cellClicked(int rowNumber, int columnId, const juce::MouseEvent&) override;

    /** A tab change: the selection is published again and the current program set anew. */
    void changeListenerCallback(juce::ChangeBroadcaster*) override;

    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;

private:
    /** Takes the rows from the view state again, keeping the selected programs selected. */
    void refreshRows();
    void programListViewChanged() override { refreshRows(); }
    int programOf(int row) const;
    int rowOf(int programNumber) const;
    std::vector<int> selectedPrograms() const;
    void publishSelection();
    void startDragIfFarEnough(const juce::MouseEvent&);
    bool isCopyDrag() const;

    void dataChanged() override;
    bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails&) override;
    void itemDropped(const juce::DragAndDropTarget::SourceDetails&, int insertionGap, int hoveredRow) override;
    void selectedProgramStatusChanged() override;
    void programListItemMouseDown(int programNumber, const juce::MouseEvent&) override;
    void programListItemMouseDrag(int programNumber, const juce::MouseEvent&) override;
    void programListItemMouseUp(int programNumber, const juce::MouseEvent&) override;

    enum class DragSource
    {
        none,
        programs,
        presets
    };

    ProgramListView& view;
    application::ProgramListControllerInterface& controller;
    std::vector<int> rowToProgram;
    DraggableTableListBox table{"ProgramList", this};
    juce::ChangeBroadcaster* tabBar = nullptr;
    DragSource dragSource = DragSource::none;
    bool followingStatus = false;
    bool dragStarted = false;
    /** Between this component's own hearing of a press and of its release. */
    bool pressHeard = false;
    int rowToSelectOnMouseUp = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListComponent)
};
} // namespace solmira::ui
