/*
 * A small modal dialog for choosing a program's tuning from a combo box. show reads the first
 * selected program's tuning and builds the dialog with that tuning selected. Each change of the
 * box is copied into a local index, which is written back only when the dialog ends with 1 from
 * OK.
 */
#include "ui/tuning/ProgramTuningEditComponent.h"

#include "application/commands/TuningCommands.h"
#include "data/program/TuningList.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/tuning/TuningChoice.h"

namespace solmira::ui
{
ProgramTuningEditComponent::ProgramTuningEditComponent(int tuningIndex)
{
    addTuningNames(choice, data::TuningList::indexCount);
    // Item ids are index + 1 because a ComboBox uses id 0 for no selection; dontSendNotification
    // keeps the starting choice from firing onChange.
    choice.setSelectedId(tuningIndex + 1, juce::dontSendNotification);
    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
    cancelButton.setButtonText(localisation::getLocalisedString("CommonCancel"));
    okButton.onClick = [this] { endModalDialog(*this, 1); };
    cancelButton.onClick = [this] { endModalDialog(*this, 0); };
    styleDialogButton(okButton);
    styleDialogButton(cancelButton);
    choice.setBounds(32, 24, 150, 24);
    okButton.setBounds(16, 64, 78, 24);
    cancelButton.setBounds(112, 64, 78, 24);
    addAndMakeVisible(choice);
    addAndMakeVisible(okButton);
    addAndMakeVisible(cancelButton);
    useDarkLook();
    setSize(206, 100);
}

int ProgramTuningEditComponent::getTuningIndex() const noexcept
{
    // With nothing selected the id is 0, which is clamped to tuning 0.
    return juce::jmax(0, choice.getSelectedId() - 1);
}

void ProgramTuningEditComponent::show()
{
    const auto current = application::TuningCommands::firstSelectedProgramTuning();
    // A negative value means no program is selected, so no dialog opens.
    if (current < 0)
        return;
    auto content = std::make_unique<ProgramTuningEditComponent>(current);
    auto& dialog = *content;
    int index = current;
    // index keeps the latest choice after the content has been moved into the dialog. It starts at
    // current, so OK without a change writes back the same tuning.
    dialog.choice.onChange = [&dialog, &index] { index = dialog.getTuningIndex(); };
    if (runModalDialogInScope(std::move(content), "ProgramTuningDialogTitle") == 1)
        application::TuningCommands().setFirstSelectedProgramTuning(index);
}
} // namespace solmira::ui
