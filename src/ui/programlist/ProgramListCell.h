#pragma once

#include "ui/programlist/ProgramListItem.h"

namespace solmira::ui
{
/** A program list cell built on a JUCE control: the control keeps its own mouse handling and the
    list hears of every press, drag and release in the cell; the row's colours are applied again when
    the cell reaches its row, since the list's look only reaches a cell that is in it. */
template <class Control> class ProgramListCell : public Control, public ProgramListItem
{
public:
    void mouseDown(const juce::MouseEvent& e) override
    {
        Control::mouseDown(e);
        forwardMouseDown(e);
    }

    void mouseDrag(const juce::MouseEvent& e) override
    {
        Control::mouseDrag(e);
        forwardMouseDrag(e);
    }

    void mouseUp(const juce::MouseEvent& e) override
    {
        Control::mouseUp(e);
        forwardMouseUp(e);
    }

    void parentHierarchyChanged() override
    {
        Control::parentHierarchyChanged();
        applyRowColours();
    }

protected:
    /** Sets the control's colours for the row's selection from the list's look. */
    virtual void applyRowColours() = 0;
};
} // namespace solmira::ui
