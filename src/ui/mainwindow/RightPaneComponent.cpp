/*
 * Shows the page chosen in RightPanePageModel inside a scrolling viewport: the live set editor for
 * the live set page, else an empty transparent panel the size of the information panel. The pane
 * listens to the model from construction to destruction and replaces the viewed panel on each page
 * change.
 */
#include "ui/mainwindow/RightPaneComponent.h"

#include "ui/liveset/LiveSetEditComponent.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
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
    application::RightPanePageModel::getInstance()->addListener(this);
    showCurrentPage();
}

RightPaneComponent::~RightPaneComponent()
{
    application::RightPanePageModel::getInstance()->removeListener(this);
}

void RightPaneComponent::showCurrentPage()
{
    const auto page = application::RightPanePageModel::getInstance()->getPage();
    // The viewport owns the panel it shows, so each change deletes the previous panel together
    // with any state it held.
    if (page == application::RightPanePageModel::liveSetPage)
        viewport.setViewedComponent(new LiveSetEditComponent(), true);
    else
        viewport.setViewedComponent(new PagePanel(informationPanel), true);
}

void RightPaneComponent::paint(juce::Graphics& g)
{
    g.fillAll(findColour(SolmiraColours::listBackground));
    // The tile is laid from the pane's origin over the whole pane; the list colour shows only
    // where the tile is transparent.
    g.setTiledImageFill(Artwork::getInstance()->get(Artwork::Picture::backgroundTile), 0, 0, 1.0f);
    g.fillRect(getLocalBounds());
}

void RightPaneComponent::resized()
{
    viewport.setBounds(getLocalBounds());
}
} // namespace solmira::ui
