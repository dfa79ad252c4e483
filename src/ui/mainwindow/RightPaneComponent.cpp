#include "ui/mainwindow/RightPaneComponent.h"

#include "ui/liveset/FavoriteEditComponent.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace
{
// The program information panel's size.
const juce::Rectangle<int> informationPanel{560, 120};

/** Until the program information panel exists, its page is a transparent panel of its size, so the
    background shows. */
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
    if (page == x40718_ui::RightPanePageModel::livesetPage)
        viewport.setViewedComponent(new FavoriteEditComponent(), true);
    else
        viewport.setViewedComponent(new PagePanel(informationPanel), true);
}

void RightPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(x40718_ui::SolmiraColours::listBackground));
    g.setTiledImageFill(x40718_ui::Artwork::getInstance()->get(x40718_ui::Artwork::Picture::backgroundTile), 0, 0,
                        1.0f);
    g.fillRect(getLocalBounds());
}

void RightPaneComponent::resized()
{
    viewport.setBounds(getLocalBounds());
}
