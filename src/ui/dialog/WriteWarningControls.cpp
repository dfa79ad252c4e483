/*
 * Shared set-up for both write warnings: text colours, button styling and the callbacks that set
 * the dialog result and the warnBeforeWriting preference.
 */
#include "ui/dialog/WriteWarningControls.h"

#include "localisation/LocalisationTable.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui::WriteWarningControls
{
void setUpLabel(juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText(text, juce::dontSendNotification);
    label.setJustificationType(justification);
    // The bright text colour is looked up once, at this call, and stored on the label.
    label.setColour(juce::Label::textColourId, label.findColour(SolmiraColours::brightText));
}

void connectButtons(juce::Component& content, juce::Button& accept, juce::Button& cancel, juce::ToggleButton& toggle)
{
    toggle.setColour(juce::ToggleButton::textColourId, toggle.findColour(SolmiraColours::dialogDimText));
    // The toggle starts off on each opening, so accepting without ticking it keeps warnings on.
    toggle.setToggleState(false, juce::dontSendNotification);
    styleDialogButton(accept);
    styleDialogButton(cancel);
    cancel.setButtonText(localisation::getLocalisedString("CommonCancel"));
    accept.addShortcut(juce::KeyPress(juce::KeyPress::returnKey));
    // The lambdas hold content and toggle by reference, so both must outlive the buttons; a ticked
    // toggle stores false and turns the warning off.
    accept.onClick = [&content, &toggle]
    {
        preferences::PreferencesData::getInstance()->setBool(preferences::PreferenceKeys::warnBeforeWriting,
                                                             !toggle.getToggleState());
        endModalDialog(content, 1);
    };
    cancel.onClick = [&content] { endModalDialog(content, 0); };
}
} // namespace solmira::ui::WriteWarningControls
