#pragma once

#include "ui/programlist/ProgramListItem.h"

namespace solmira::ui
{
/** The program name in its row; a double-click edits it in place. */
class ProgramListItemLabel : public juce::Label, public ProgramListItem
{
public:
    ProgramListItemLabel();

    /** Shows the row's selection in the text colour. */
    void showRow(int programNumber, bool selected, const juce::String& name);

    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    /** The colours come from the list's look, which a new cell only reaches once it is in its row. */
    void parentHierarchyChanged() override;

private:
    void applyRowColours();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemLabel)
};
} // namespace solmira::ui
