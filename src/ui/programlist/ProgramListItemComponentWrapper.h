#pragma once

#include "ui/programlist/ProgramListItemComboBox.h"
#include "ui/programlist/ProgramListItemLabel.h"

namespace solmira::ui
{
/** The component of a NAME or MICROTUNING cell: holds both the label and the box and shows the
    one its column needs. The list keeps it and reuses it for whichever row the cell shows. */
class ProgramListItemComponentWrapper : public juce::Component
{
public:
    ProgramListItemComponentWrapper();

    ProgramListItemLabel& showLabel();
    ProgramListItemComboBox& showComboBox();

    ProgramListItemLabel& getLabel() noexcept { return label; }
    ProgramListItemComboBox& getComboBox() noexcept { return comboBox; }

    void resized() override;

private:
    ProgramListItemLabel label;
    ProgramListItemComboBox comboBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ProgramListItemComponentWrapper)
};
} // namespace solmira::ui
