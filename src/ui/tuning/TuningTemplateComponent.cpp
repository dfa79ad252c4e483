/*
 * Shows a combo box of the built-in tunings and an OK button. Each change of selection applies
 * that template at once through the controller; OK only closes the dialog with 1.
 */
#include "ui/tuning/TuningTemplateComponent.h"

#include "application/tuning/TuningEditorController.h"
#include "data/program/TuningList.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/tuning/TuningChoice.h"

namespace solmira::ui
{
TuningTemplateComponent::TuningTemplateComponent()
{
    addTuningNames(choice, data::TuningList::builtInCount);
    choice.onChange = [this]
    {
        // Id 0 means nothing is selected, and the ids are one more than the template index, so id
        // 1 applies template 0.
        if (choice.getSelectedId() > 0)
            application::TuningEditorController::applyTemplate(choice.getSelectedId() - 1);
    };
    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
    okButton.onClick = [this] { endModalDialog(*this, 1); };
    styleDialogButton(okButton);
    choice.setBounds(32, 24, 184, 24);
    okButton.setBounds(136, 64, 78, 24);
    addAndMakeVisible(choice);
    addAndMakeVisible(okButton);
    useDarkLook();
    setSize(250, 100);
}

void TuningTemplateComponent::show()
{
    runModalDialogInScope(std::make_unique<TuningTemplateComponent>(), "TuningTemplateDialogTitle");
}
} // namespace solmira::ui
