/*
 * Paints small dialogs in the panel colour. useDarkLook() gives the current children the member
 * look, and the destructor takes it back from them before that member is destroyed.
 */
#include "ui/dialog/DarkDialogContent.h"

#include "ui/dialog/ModalDialogLauncher.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
DarkDialogContent::~DarkDialogContent()
{
    setLookOfChildren(*this, nullptr);
}

void DarkDialogContent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::panelBackground));
}

void DarkDialogContent::useDarkLook()
{
    setLookOfChildren(*this, &lookAndFeel);
}
} // namespace solmira::ui
