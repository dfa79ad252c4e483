#include "ui/mainwindow/RightPaneComponent.h"

#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace
{
// The live set editor's and the program information panel's sizes.
const juce::Rectangle<int> livesetPanel{ 870, 220 };
const juce::Rectangle<int> informationPanel{ 560, 120 };

/** Until the live set editor and the program information panel exist, their pages are transparent
    panels of their size, so the background shows. */
class PagePanel : public juce::Component
{
public:
    explicit PagePanel(juce::Rectangle<int> size) { setSize(size.getWidth(), size.getHeight()); }
};
} // namespace

RightPaneComponent::RightPaneComponent()
{
    viewport.setScrollBarThickness(18);
    addAndMakeVisible(viewport);
    setSize(870, 220);
    x40718_ui::RightPanePageModel::getInstance()->addListener(this);
    showCurrentPage();
}

RightPaneComponent::~RightPaneComponent()
{
    x40718_ui::RightPanePageModel::getInstance()->removeListener(this);
}

void RightPaneComponent::showCurrentPage()
{
    const auto page = x40718_ui::RightPanePageModel::getInstance()->getPage();
    viewport.setViewedComponent(
        new PagePanel(page == x40718_ui::RightPanePageModel::livesetPage ? livesetPanel : informationPanel), true);
}

void RightPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::listBackground));
    g.setTiledImageFill(x40718_ui::Artwork::getInstance()->get(x40718_ui::Artwork::Picture::backgroundTile), 0, 0, 1.0f);
    g.fillRect(getLocalBounds());
}

void RightPaneComponent::resized()
{
    viewport.setBounds(getLocalBounds());
}
