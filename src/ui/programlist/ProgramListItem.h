#pragma once

#include "ui/programlist/ProgramListItemMouseListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** What a program list cell's component knows of its row, and the passing on of its mouse events:
    shared by the name label and the tuning box. */
class ProgramListItem
{
public:
    virtual ~ProgramListItem() = default;

    void setRow(int newProgramNumber, bool selected)
    {
        programNumber = newProgramNumber;
        rowSelected = selected;
    }
    int getProgramNumber() const noexcept { return programNumber; }
    bool isRowSelected() const noexcept { return rowSelected; }

    /** The one listener (the list's view), or nullptr. */
    void setItemMouseListener(ProgramListItemMouseListener* listener) noexcept { mouseListener = listener; }

protected:
    void forwardMouseDown(const juce::MouseEvent& e)
    {
        if (mouseListener != nullptr)
            mouseListener->itemMouseDown(programNumber, e);
    }
    void forwardMouseDrag(const juce::MouseEvent& e)
    {
        if (mouseListener != nullptr)
            mouseListener->itemMouseDrag(programNumber, e);
    }
    void forwardMouseUp(const juce::MouseEvent& e)
    {
        if (mouseListener != nullptr)
            mouseListener->itemMouseUp(programNumber, e);
    }

private:
    int programNumber = 0;
    bool rowSelected = false;
    ProgramListItemMouseListener* mouseListener = nullptr;
};
} // namespace solmira::ui
