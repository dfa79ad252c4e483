/*
 * Lays out the Scala import dialog at a fixed 470 by 144 and wires its four buttons. The Scala
 * button opens the tuning file chooser. The map button opens the keyboard map chooser and then
 * shows the map's name. Clear drops the map from the shared importer, and OK ends the dialog with
 * 1. The name shown is always read back from ScalaFileState's importer, so the label follows
 * whatever that importer holds.
 */
#include "ui/tuning/TuningImportComponent.h"

#include "application/ModalDialogState.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "application/filecommands/ScalaFileState.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
TuningImportComponent::TuningImportComponent()
{
    scalaLabel.setText("Scala File", juce::dontSendNotification);
    mapLabel.setText("Map File", juce::dontSendNotification);
    mapFileName.setColour(juce::Label::textColourId, findColour(SolmiraColours::accent));
    scalaButton.setButtonText(localisation::getLocalisedString("CommonImport"));
    mapButton.setButtonText(localisation::getLocalisedString("CommonImport"));
    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
    clearButton.setButtonText(localisation::getLocalisedString("CommonClear"));
    // This handler captures nothing and touches no part of the dialog after the import, so unlike
    // the map button it needs no SafePointer.
    scalaButton.onClick = []
    {
        // The chooser is this dialog's own: it may open while the dialog is modal.
        const application::ModalDialogHandOver handOver;
        application::FileDialogProcessor().importTuningScala();
    };
    mapButton.onClick = [this]
    {
        // OK may close the dialog while the chooser shows: then there is no label left to update.
        const juce::Component::SafePointer<TuningImportComponent> dialog(this);
        {
            const application::ModalDialogHandOver handOver;
            application::FileDialogProcessor().importTuningMap();
        }
        if (dialog != nullptr)
            dialog->showMapFileName();
    };
    clearButton.onClick = [this]
    {
        // The map is cleared in the shared importer, which the header says serves the imports that
        // follow. The name is then read back so the label shows the cleared state.
        application::ScalaFileState::getInstance()->importer.clearMap();
        showMapFileName();
    };
    okButton.onClick = [this] { endModalDialog(*this, 1); };

    mapLabel.setBounds(24, 24, 64, 24);
    mapButton.setBounds(96, 24, 88, 24);
    mapFileName.setBounds(200, 24, 160, 24);
    clearButton.setBounds(376, 24, 62, 24);
    scalaLabel.setBounds(24, 65, 64, 24);
    scalaButton.setBounds(96, 65, 88, 24);
    okButton.setBounds(368, 112, 94, 24);
    for (auto* button : {&scalaButton, &mapButton, &clearButton, &okButton})
        styleDialogButton(*button);
    for (auto* child : std::initializer_list<juce::Component*>{&scalaLabel, &mapLabel, &mapFileName, &scalaButton,
                                                               &mapButton, &clearButton, &okButton})
        addAndMakeVisible(child);
    useDarkLook();
    // The importer state lives in a singleton, so a map loaded in an earlier dialog is shown as
    // soon as this one opens.
    showMapFileName();
    setSize(470, 144);
}

void TuningImportComponent::showMapFileName()
{
    mapFileName.setText(application::ScalaFileState::getInstance()->importer.getMapFileName(),
                        juce::dontSendNotification);
}

void TuningImportComponent::show()
{
    runModalDialogInScope(std::make_unique<TuningImportComponent>(), "ImportTuningDialogTitle");
}
} // namespace solmira::ui
