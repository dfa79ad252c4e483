/*
 * Shows the about box: a 600 by 400 component that paints the about picture stretched over black,
 * with the version and notice labels along its bottom. Any mouse press ends the modal dialog, and
 * show() opens the box only when no other modal dialog is open.
 */
#include "ui/dialog/AboutComponent.h"

#include "application/ModalDialogState.h"
#include "base/ProductVersion.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/Artwork.h"

namespace solmira::ui
{
namespace
{
void setUpLabel(juce::Label& label, const juce::String& text, juce::Justification justification)
{
    label.setText(text, juce::dontSendNotification);
    label.setJustificationType(justification);
    label.setFont(juce::Font(15.0f));
    label.setColour(juce::Label::textColourId, juce::Colours::white);
    // The labels let clicks through, so a press on them still reaches mouseDown and closes the
    // box.
    label.setInterceptsMouseClicks(false, false);
}
} // namespace

AboutComponent::AboutComponent()
    : picture(Artwork::drawAboutPicture())
{
    setUpLabel(versionLabel, juce::String("version: ") + base::getProductVersion(), juce::Justification::centredRight);
    setUpLabel(noticeLabel, juce::String::fromUTF8("\xc2\xa9 2026 solmira Sound Librarian, GPL-3.0-or-later"),
               juce::Justification::centredLeft);
    // Both labels sit at y 368 and are 24 px high, ending 8 px above the 400 px bottom.
    versionLabel.setBounds(344, 368, 246, 24);
    noticeLabel.setBounds(16, 368, 280, 24);
    addAndMakeVisible(versionLabel);
    addAndMakeVisible(noticeLabel);
    setSize(600, 400);
}

void AboutComponent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.drawImage(picture, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void AboutComponent::mouseDown(const juce::MouseEvent&)
{
    // The result 0 is not read by show().
    endModalDialog(*this, 0);
}

void AboutComponent::show()
{
    // The scope is held while the dialog runs; when it reports nesting, nothing opens.
    const application::ModalDialogScope scope;
    if (!scope.isNested())
        runModalDialog(std::make_unique<AboutComponent>(), localisation::getLocalisedString("AboutDialogTitle"));
}
} // namespace solmira::ui
