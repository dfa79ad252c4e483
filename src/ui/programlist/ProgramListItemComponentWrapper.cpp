#include "ui/programlist/ProgramListItemComponentWrapper.h"

solmira::ui::ProgramListItemComponentWrapper::ProgramListItemComponentWrapper()
{
    addChildComponent(label);
    addChildComponent(comboBox);
    // Clicks between the children reach the row, which selects it.
    setInterceptsMouseClicks(false, true);
}

solmira::ui::ProgramListItemLabel& solmira::ui::ProgramListItemComponentWrapper::showLabel()
{
    comboBox.setVisible(false);
    label.setVisible(true);
    return label;
}

solmira::ui::ProgramListItemComboBox& solmira::ui::ProgramListItemComponentWrapper::showComboBox()
{
    label.setVisible(false);
    comboBox.setVisible(true);
    return comboBox;
}

void solmira::ui::ProgramListItemComponentWrapper::resized()
{
    label.setBounds(getLocalBounds());
    comboBox.setBounds(getLocalBounds());
}
