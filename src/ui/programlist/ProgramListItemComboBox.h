#pragma once

#include "ui/lookandfeel/ProgramListLookAndFeel.h"
#include "ui/programlist/ProgramListCell.h"

namespace solmira::ui
{
/** The microtuning of a program in its row: the 35 choices of the list. */
class ProgramListItemComboBox : public ProgramListCell<juce::ComboBox>
{
public:
    ProgramListItemComboBox();
    ~ProgramListItemComboBox() override;

    /** Shows the row's selection in the text colour and the tuning index (0 to 34). */
    void showRow(int programNumber, bool selected, int tuningIndex);

private:
    void applyRowColours() override;

    ProgramListItemComboBoxLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemComboBox)
};
} // namespace solmira::ui
