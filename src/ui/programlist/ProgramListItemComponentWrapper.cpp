/*
 * Keeps a label and a tuning box over the same full cell area, with at most one visible. This lets
 * one reused cell component serve either column.
 */
#include "ui/programlist/ProgramListItemComponentWrapper.h"

namespace solmira::ui
{
ProgramListItemComponentWrapper::ProgramListItemComponentWrapper()
{
    // Both children are added hidden; showLabel or showComboBox makes one visible.
    addChildComponent(label);
    addChildComponent(comboBox);
    // Clicks between the children reach the row, which selects it.
    setInterceptsMouseClicks(false, true);
}

ProgramListItemLabel& ProgramListItemComponentWrapper::showLabel()
{
    comboBox.setVisible(false);
    label.setVisible(true);
    return label;
}

ProgramListItemComboBox& ProgramListItemComponentWrapper::showComboBox()
{
    label.setVisible(false);
    comboBox.setVisible(true);
    return comboBox;
}

void ProgramListItemComponentWrapper::resized()
{
    label.setBounds(getLocalBounds());
    comboBox.setBounds(getLocalBounds());
}
} // namespace solmira::ui
