#pragma once

#include "application/programlist/DropHoverGeometry.h"
#include "ui/programlist/ListColumns.h"
#include "ui/programlist/ListRowBackground.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
class DraggableTableListBoxListener
{
public:
    virtual ~DraggableTableListBoxListener() = default;

    virtual bool isInterestedInDragSource(const juce::DragAndDropTarget::SourceDetails&) = 0;
    virtual void itemDropped(const juce::DragAndDropTarget::SourceDetails&, int insertionGap, int hoveredRow) = 0;
};

/** A table that takes drops: while a drag hovers over it, it knows the gap between rows and the row
    under the pointer, shows them, and scrolls by itself, row by row, while the pointer stays near its
    top or bottom. Its timer runs only then. */
class DraggableTableListBox : public juce::TableListBox, public juce::DragAndDropTarget, private juce::Timer
{
public:
    static constexpr int autoScrollIntervalMs = 100;
    /** The pointer travel (horizontal plus vertical pixels) that starts a drag of rows. */
    static constexpr int dragStartDistance = 4;

    DraggableTableListBox(const juce::String& name, juce::TableListBoxModel* model);
    ~DraggableTableListBox() override;

    void setDragListener(DraggableTableListBoxListener* listener) noexcept { dragListener = listener; }

    /** Multiple selection, the columns as given (not sortable, not movable), no header menu, and the
        lists' header colours: white text on near-black. */
    void setUpColumns(const ListColumns& columns);

    /** The selected rows, ascending. */
    std::vector<int> getSelectedRowNumbers() const;
    /** Selects exactly these rows, telling the model. */
    void selectRowNumbers(const std::vector<int>& rows);

    /** True once the pointer of a press has travelled more than dragStartDistance. */
    static bool hasTravelledFarEnough(const juce::MouseEvent&) noexcept;

    /** Starts a drag of description through the nearest drag container, with a see-through picture
        of the row the press began on held where the pointer took it (a plus on it while Ctrl makes
        the drag a copy); dragging to other windows is not allowed. False when there is no
        container. */
    bool startDraggingRows(const juce::var& description, const juce::MouseEvent&);

    /** What the rows show of a hovering drag; copy mode when the drag copies rather than inserts. */
    ProgramListDropFeedback getDropFeedback(bool copyMode) const noexcept;

    bool isInterestedInDragSource(const SourceDetails&) override;
    void itemDragEnter(const SourceDetails&) override;
    void itemDragMove(const SourceDetails&) override;
    void itemDragExit(const SourceDetails&) override;
    void itemDropped(const SourceDetails&) override;

    /** The drop arithmetic of the list as it is now scrolled. */
    application::DropHoverGeometry currentGeometry() const;

private:
    void follow(juce::Point<int> position);
    void showCopyMark();
    void endHover();
    void repaintFeedbackRows(int gap, int row);
    void timerCallback() override;

    DraggableTableListBoxListener* dragListener = nullptr;
    bool dragOver = false;
    int insertionGap = -1;
    int hoveredRow = -1;
    int autoScrollRows = 0;
    juce::Point<int> lastPosition;
    // The pictures of a drag this list started, without and with the copy mark; empty otherwise.
    juce::ScaledImage dragPicture;
    juce::ScaledImage copyPicture;
    juce::var ownDrag;
    bool showingCopyPicture = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(DraggableTableListBox)
};
} // namespace solmira::ui
