#include "ui/dialog/WriteWarningComponent.h"

#include "localisation/LocalisationTable.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace
{
void setUpLabel(juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText(text, juce::dontSendNotification);
    label.setJustificationType(justification);
    label.setColour(juce::Label::textColourId, label.findColour(solmira::ui::SolmiraColours::brightText));
}

/** Both warnings: OK stores whether to warn again (the inverse of the toggle) and ends with 1;
    Cancel ends with 0 and leaves the preference alone. */
void connectButtons(juce::Component& content, juce::Button& accept, juce::Button& cancel, juce::ToggleButton& toggle)
{
    toggle.setColour(juce::ToggleButton::textColourId, toggle.findColour(solmira::ui::SolmiraColours::dialogDimText));
    toggle.setToggleState(false, juce::dontSendNotification);
    solmira::ui::styleDialogButton(accept);
    solmira::ui::styleDialogButton(cancel);
    cancel.setButtonText(solmira::localisation::getLocalisedString("CommonCancel"));
    accept.onClick = [&content, &toggle]
    {
        solmira::preferences::PreferencesData::getInstance()->setBool(
            solmira::preferences::PreferenceKeys::warnBeforeWriting, !toggle.getToggleState());
        solmira::ui::endModalDialog(content, 1);
    };
    cancel.onClick = [&content] { solmira::ui::endModalDialog(content, 0); };
}
} // namespace

solmira::ui::WriteWarningComponent::WriteWarningComponent()
{
    setUpLabel(firstLine, solmira::localisation::getLocalisedString("WriteWarningDialogLine1"),
               juce::Justification::centredLeft);
    setUpLabel(secondLine, solmira::localisation::getLocalisedString("WriteWarningDialogLine2"),
               juce::Justification::centredLeft);
    toggle.setButtonText(solmira::localisation::getLocalisedString("WriteWarningDialogDontConfirmNext"));
    okButton.setButtonText(solmira::localisation::getLocalisedString("CommonOK"));
    connectButtons(*this, okButton, cancelButton, toggle);

    firstLine.setBounds(16, 16, 424, 16);
    secondLine.setBounds(16, 40, 424, 16);
    toggle.setBounds(16, 72, 256, 24);
    okButton.setBounds(288, 72, 72, 24);
    cancelButton.setBounds(368, 72, 72, 24);
    for (auto* child :
         std::initializer_list<juce::Component*>{&firstLine, &secondLine, &toggle, &okButton, &cancelButton})
        addAndMakeVisible(child);
    useDarkLook();
    setSize(455, 110);
}

solmira::ui::WriteUserDataWarningComponent::WriteUserDataWarningComponent()
{
    juce::String text;
    for (int line = 1; line <= 4; ++line)
        text += solmira::localisation::getLocalisedString("WriteUserDataWarningDialogLine" + juce::String(line));
    setUpLabel(message, text, juce::Justification::topLeft);
    toggle.setButtonText(solmira::localisation::getLocalisedString("WriteUserDataWarningDialogDontConfirmNext"));
    acceptButton.setButtonText(solmira::localisation::getLocalisedString("WriteUserDataWarningDialogOk"));
    connectButtons(*this, acceptButton, cancelButton, toggle);

    message.setBounds(16, 16, 504, 112);
    toggle.setBounds(17, 139, 256, 24);
    acceptButton.setBounds(318, 139, 127, 24);
    cancelButton.setBounds(453, 139, 72, 24);
    for (auto* child : std::initializer_list<juce::Component*>{&message, &toggle, &acceptButton, &cancelButton})
        addAndMakeVisible(child);
    useDarkLook();
    setSize(540, 180);
}
