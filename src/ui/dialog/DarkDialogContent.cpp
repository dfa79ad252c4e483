#include "ui/dialog/DarkDialogContent.h"

#include "ui/dialog/ModalDialogLauncher.h"

namespace solmira::ui
{
DarkDialogContent::~DarkDialogContent()
{
    setLookOfChildren(*this, nullptr);
}

void DarkDialogContent::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colour(0xff333333));
}

void DarkDialogContent::useDarkLook()
{
    setLookOfChildren(*this, &lookAndFeel);
}
} // namespace solmira::ui
