/*
 * Builds the disclaimer shown before user unit data are written: four localised lines in one
 * top-left label, a toggle and accept and cancel buttons wired by connectButtons, laid out in a
 * fixed 540 by 180 dialog.
 */
#include "ui/dialog/WriteUserDataWarningComponent.h"

#include "localisation/LocalisationTable.h"
#include "ui/dialog/WriteWarningControls.h"

namespace solmira::ui
{
using namespace WriteWarningControls;

WriteUserDataWarningComponent::WriteUserDataWarningComponent()
{
    juce::String text;
    // The four strings are appended with no separator, so any line breaks have to come from the
    // strings themselves.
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
