/*
 * Builds the write warning from two localised labels, a toggle and OK and Cancel buttons whose
 * behaviour comes from connectButtons, in a fixed 455 by 110 dialog.
 */
#include "ui/dialog/WriteWarningComponent.h"

#include "localisation/LocalisationTable.h"
#include "ui/dialog/WriteWarningControls.h"

namespace solmira::ui
{
using namespace WriteWarningControls;

WriteWarningComponent::WriteWarningComponent()
{
    setUpLabel(firstLine, localisation::getLocalisedString("WriteWarningDialogLine1"),
               juce::Justification::centredLeft);
    setUpLabel(secondLine, localisation::getLocalisedString("WriteWarningDialogLine2"),
               juce::Justification::centredLeft);
    toggle.setButtonText(localisation::getLocalisedString("WriteWarningDialogDontConfirmNext"));
    okButton.setButtonText(localisation::getLocalisedString("CommonOK"));
    connectButtons(*this, okButton, cancelButton, toggle);

    // Each line has its own 16-pixel label, at y 16 and 40; the toggle and both buttons share the
    // row at y 72, with Cancel ending at x 440.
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
} // namespace solmira::ui
