/*
 * Builds the tuning dialogs: a template picker, a Scala import dialog and the program tuning
 * editor. The template picker applies a built-in tuning as soon as it is chosen, and the import
 * dialog has buttons for scale and keyboard-map files. Each show opens its content through
 * runInScope, which opens nothing and returns -1 when its modal scope reports nesting. The import
 * buttons hold a hand-over object while their file chooser runs. The map label is reread from the
 * shared Scala file state at construction and after each map change.
 */
#include "ui/tuning/TuningDialogs.h"

#include "application/ModalDialogState.h"
#include "application/commands/TuningCommands.h"
#include "application/filecommands/FileDialogProcessor.h"
#include "application/filecommands/ScalaFileState.h"
#include "application/tuning/TuningEditorController.h"
#include "data/program/TuningList.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/ModalDialogLauncher.h"

namespace solmira::ui
{
namespace
{
using data::TuningList;

// Item ids are index + 1 because id 0 means no selection in a ComboBox; the stored value of each
// index picks its name.
void addTuningNames(juce::ComboBox& box, int count)
{
    for (int index = 0; index < count; ++index)
        box.addItem(TuningList::name(TuningList::storedValueOf(index)), index + 1);
}

void setUpLabel(juce::Label& label, const juce::String& text)
{
    label.setText(text, juce::dontSendNotification);
    label.setColour(juce::Label::textColourId, juce::Colours::white);
}

/** Runs content modally with the title of titleId inside a modal dialog scope; -1 when another
    dialog is open. */
int runInScope(std::unique_ptr<juce::Component> content, const char* titleId)
{
    // The scope is held for the whole modal run. When it reports nesting, no dialog opens and -1
    // comes back.
    const application::ModalDialogScope scope;
    if (scope.isNested())
        return -1;
    return runModalDialog(std::move(content), localisation::getLocalisedString(titleId));
}
} // namespace

TuningTemplateComponent::TuningTemplateComponent()
{
    // Only the first builtInCount entries, the built-in tunings, are offered.
    addTuningNames(choice, TuningList::builtInCount);
    choice.onChange = [this]
    {
        // Id 0 (nothing selected) applies nothing. Any other id, minus one, is the template index,
        // and it is applied at once without waiting for OK.
        if (choice.getSelectedId() > 0)
            application::TuningEditorController::applyTemplate(choice.getSelectedId() - 1);
    };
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
    // The result is ignored because any chosen template was already applied when the box changed.
    runInScope(std::make_unique<TuningTemplateComponent>(), "TuningTemplateDialogTitle");
}

TuningImportComponent::TuningImportComponent()
{
    setUpLabel(scalaLabel, "Scala File");
    setUpLabel(mapLabel, "Map File");
    mapFileName.setColour(juce::Label::textColourId, juce::Colour(0xffe8a33d));
    scalaButton.setButtonText(localisation::getLocalisedString("CommonImport"));
    mapButton.setButtonText(localisation::getLocalisedString("CommonImport"));
    clearButton.setButtonText(localisation::getLocalisedString("CommonClear"));
    scalaButton.onClick = []
    {
        // The chooser is this dialog's own: it may open while the dialog is modal.
        const application::ModalDialogHandOver handOver;
        application::FileDialogProcessor().importTuningScala();
    };
    mapButton.onClick = [this]
    {
        {
            // The inner braces end the hand-over before the label is refreshed with the map now in
            // use.
            const application::ModalDialogHandOver handOver;
            application::FileDialogProcessor().importTuningMap();
        }
        showMapFileName();
    };
    clearButton.onClick = [this]
    {
        // The map is cleared in the shared importer, not in the dialog, so later imports go
        // without it; the label is then reread.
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
    // Braced lists of pointers let one loop style every button and another add every child.
    for (auto* button : {&scalaButton, &mapButton, &clearButton, &okButton})
        styleDialogButton(*button);
    for (auto* child : std::initializer_list<juce::Component*>{&scalaLabel, &mapLabel, &mapFileName, &scalaButton,
                                                               &mapButton, &clearButton, &okButton})
        addAndMakeVisible(child);
    useDarkLook();
    // Reading the name at construction shows a map chosen before this dialog opened, since the
    // importer lives in ScalaFileState::getInstance rather than in the dialog.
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
    runInScope(std::make_unique<TuningImportComponent>(), "ImportTuningDialogTitle");
}

// Only Cancel gets a localised caption here; OK keeps the caption given in its declaration.
ProgramTuningEditComponent::ProgramTuningEditComponent(int tuningIndex)
{
    addTuningNames(choice, TuningList::indexCount);
    // Ids are index + 1, and dontSendNotification keeps the starting choice from firing onChange.
    choice.setSelectedId(tuningIndex + 1, juce::dontSendNotification);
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
    // index keeps the latest choice after the content has been moved away; starting at current, OK
    // without a change stores the same tuning.
    dialog.choice.onChange = [&dialog, &index] { index = dialog.getTuningIndex(); };
    // Only a result of 1 stores the tuning; 0 from Cancel and -1 from a nested scope leave the
    // program unchanged.
    if (runInScope(std::move(content), "ProgramTuningDialogTitle") == 1)
        application::TuningCommands().setFirstSelectedProgramTuning(index);
}
} // namespace solmira::ui
