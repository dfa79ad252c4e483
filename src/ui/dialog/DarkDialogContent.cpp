#include "ui/dialog/DarkDialogContent.h"

#include "ui/dialog/ModalDialogLauncher.h"

DarkDialogContent::~DarkDialogContent()
{
    x40718_ui::setLookOfChildren(*this, nullptr);
}

void DarkDialogContent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff333333));
}

void DarkDialogContent::useDarkLook()
{
    x40718_ui::setLookOfChildren(*this, &lookAndFeel);
}
