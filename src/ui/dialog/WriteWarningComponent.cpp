#include "ui/dialog/WriteWarningComponent.h"

#include "localisation/LocalisationTable.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesData.h"
#include "ui/dialog/ModalDialogLauncher.h"

namespace solmira::ui
{
namespace
{
const juce::Colour toggleText{0xff808080};

void setUpLabel(juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText(text, juce::dontSendNotification);
    label.setJustificationType(justification);
    label.setColour(juce::Label::textColourId, juce::Colours::white);
}

/** Both warnings: OK stores whether to warn again (the inverse of the toggle) and ends with 1;
    Cancel ends with 0 and leaves the preference alone. */
void connectButtons(juce::Component& content, juce::Button& accept, juce::Button& cancel, juce::ToggleButton& toggle)
{
    toggle.setColour(juce::ToggleButton::textColourId, toggleText);
    toggle.setToggleState(false, juce::dontSendNotification);
    styleDialogButton(accept);
    styleDialogButton(cancel);
    cancel.setButtonText(localisation::getLocalisedString("CommonCancel"));
    accept.onClick = [&content, &toggle]
    {
        preferences::PreferencesData::getInstance()->setBool(preferences::PreferenceKeys::warnBeforeWriting,
                                                             !toggle.getToggleState());
        endModalDialog(content, 1);
    };
    cancel.onClick = [&content] { endModalDialog(content, 0); };
}
} // namespace

WriteWarningComponent::WriteWarningComponent()
{
    setUpLabel(firstLine, localisation::getLocalisedString("WriteWarningDialogLine1"),
               juce::Justification::centredLeft);
    setUpLabel(secondLine, localisation::getLocalisedString("WriteWarningDialogLine2"),
               juce::Justification::centredLeft);
    toggle.setButtonText(localisation::getLocalisedString("WriteWarningDialogDontConfirmNext"));
    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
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

WriteUserDataWarningComponent::WriteUserDataWarningComponent()
{
    juce::String text;
    for (int line = 1; line <= 4; ++line)
        text += localisation::getLocalisedString("WriteUserDataWarningDialogLine" + juce::String(line));
    setUpLabel(message, text, juce::Justification::topLeft);
    toggle.setButtonText(localisation::getLocalisedString("WriteUserDataWarningDialogDontConfirmNext"));
    acceptButton.setButtonText(localisation::getLocalisedString("WriteUserDataWarningDialogOk"));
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
} // namespace solmira::ui
