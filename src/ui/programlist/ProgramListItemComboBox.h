#pragma once

#include "ui/lookandfeel/ProgramListLookAndFeel.h"
#include "ui/programlist/ProgramListItem.h"

namespace solmira::ui
{
/** The microtuning of a program in its row: the 35 choices of the list. */
class ProgramListItemComboBox : public juce::ComboBox, public ProgramListItem
{
public:
    ProgramListItemComboBox();
    ~ProgramListItemComboBox() override;

    /** Shows the row's selection in the text colour and the tuning index (0 to 34). */
    void showRow(int programNumber, bool selected, int tuningIndex);

    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    /** The colours come from the list's look, which a new cell only reaches once it is in its row. */
    void parentHierarchyChanged() override;

private:
    void applyRowColours();

    ProgramListItemComboBoxLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemComboBox)
};
} // namespace solmira::ui
