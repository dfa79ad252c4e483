/*
 * Implements the file commands' dialogs and the write warnings on the desktop by passing each
 * request to the shared modal runner, the file chooser or the preset information editor. Alerts
 * and warnings call runModalDialog without opening a modal dialog scope of their own, so every
 * caller must already hold one. Each file request builds a new DesktopFileChooser for that call
 * and returns whatever its choose gives, so nothing carries over from one call to the next.
 */
#include "ui/dialog/DesktopFileCommandDialogs.h"

#include "localisation/LocalisationTable.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/DesktopFileChooser.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/dialog/PresetInformationEditComponent.h"
#include "ui/dialog/WriteUserDataWarningComponent.h"
#include "ui/dialog/WriteWarningComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
namespace
{
// The caller (the write warning holder) has entered the modal dialog scope.
bool confirm(std::unique_ptr<juce::Component> warning, const char* titleId)
{
    // Only a result of 1 counts as confirmation; 0 from Escape or the close button, like any other
    // value, is a refusal.
    return runModalDialog(std::move(warning), localisation::getLocalisedString(titleId)) == 1;
}
} // namespace

// The file commands have entered the modal dialog scope already: the box runs without one of its own.
void DesktopFileCommandDialogs::showError(const juce::String& title, const juce::String& message)
{
    runModalDialog(std::make_unique<AlertDialogComponent>(AlertDialogComponent::message, message), title);
}

DesktopFileCommandDialogs::Answer DesktopFileCommandDialogs::askYesNoCancel(const juce::String& title,
                                                                            const juce::String& message)
{
    // Maps the box's result: 1 is yes and 2 is no. Anything else, including the 0 that Escape and
    // the close button give, is taken as cancel.
    switch (runModalDialog(std::make_unique<AlertDialogComponent>(AlertDialogComponent::question, message), title))
    {
    case 1:
        return Answer::yes;
    case 2:
        return Answer::no;
    default:
        return Answer::cancel;
    }
}

juce::File DesktopFileCommandDialogs::chooseFileToSave(const juce::String& title, const juce::String& patterns)
{
    return DesktopFileChooser(title, patterns, DesktopFileChooser::Purpose::save).choose();
}

juce::File DesktopFileCommandDialogs::chooseFileToOpen(const juce::String& title, const juce::String& patterns)
{
    return DesktopFileChooser(title, patterns, DesktopFileChooser::Purpose::open).choose();
}

bool DesktopFileCommandDialogs::editPresetInformation(const juce::String& title, data::PresetInformation& information)
{
    // The editor's static edit runs its own dialog, and its boolean is passed back unchanged.
    return PresetInformationEditComponent::edit(title, information);
}

bool DesktopWriteWarning::confirmWrite()
{
    return confirm(std::make_unique<WriteWarningComponent>(), "WriteWarningDialogTitle");
}

bool DesktopWriteWarning::confirmUserDataWrite()
{
    return confirm(std::make_unique<WriteUserDataWarningComponent>(), "WriteUserDataWarningDialogTitle");
}
} // namespace solmira::ui
