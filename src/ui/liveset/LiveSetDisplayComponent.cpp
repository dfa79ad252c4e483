/*
 * Draws and edits one live set entry: its slot picture, the number and name of the program it
 * points to, and drag-and-drop to and from it. It joins the data change broadcaster in the
 * constructor and leaves it in the destructor, refreshing its texts on each change. Edits go
 * through the shared LiveSetEditController. A dropped entry goes to drop() with the mode from
 * heldKeysDropMode(), program list rows assign their first row, and a double-click unassigns.
 */
#include "ui/liveset/LiveSetDisplayComponent.h"

#include "application/liveset/LiveSetDataDragItem.h"
#include "application/programlist/ProgramListDragItem.h"
#include "data/DataCenter.h"
#include "data/library/LiveSetEntryTexts.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/programlist/HeldKeysDropMode.h"

namespace solmira::ui
{
LiveSetDisplayComponent::LiveSetDisplayComponent(int liveSetIndex, int entryIndex,
                                                 application::LiveSetEditController& editController)
    : liveSet(liveSetIndex)
    , entry(entryIndex)
    , controller(editController)
{
    setSize(width, height);
    refreshTexts();
    data::DataChangeBroadcaster::getInstance()->addListener(this);
}

LiveSetDisplayComponent::~LiveSetDisplayComponent()
{
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
}

void LiveSetDisplayComponent::refreshTexts()
{
    const auto& library = data::DataCenter::getInstance()->getLibrary();
    const auto texts = data::LiveSetEntryTexts::of(library, liveSet, entry);
    // shownProgram is stored even when the texts match, since paint reads it to dim an empty
    // entry.
    shownProgram = library.liveSets().entry(liveSet, entry);
    if (texts.number == numberText && texts.name == nameText)
        return;
    numberText = texts.number;
    nameText = texts.name;
    repaint();
}

void LiveSetDisplayComponent::paint(juce::Graphics& g)
{
    using Picture = Artwork::Picture;
    const auto picture = dragOver ? Picture::liveSetSlotTarget
                         : hover  ? Picture::liveSetSlotHover
                                  : Picture::liveSetSlot;
    // Drawn at the screen's density, the picture is copied rather than resampled.
    const auto density = g.getInternalContext().getPhysicalPixelScaleFactor() > 1.5f ? 2 : 1;
    const auto& image = Artwork::getInstance()->getAtDensity(picture, density);
    // At density 1 the picture is drawn unscaled at the origin; at density 2 it is scaled into the
    // 84 by 40 bounds.
    if (density == 1)
        g.drawImageAt(image, 0, 0);
    else
        g.drawImage(image, getLocalBounds().toFloat());

    auto* fonts = FontLibrary::getInstance();
    const auto assigned = data::LiveSetEntryTexts::programOf(shownProgram).has_value();
    // For the 84 by 40 entry the text area is 70 by 34: the number takes the top 17 pixels and the
    // name the bottom 17.
    const auto textArea = getLocalBounds().reduced(7, 3);
    g.setFont(fonts->getFont("FavoriteDisplayNumber"));
    // An assigned entry shows its number in the accent colour; an empty one uses the text colour
    // and half alpha for both lines.
    g.setColour(findColour(assigned ? SolmiraColours::accent : SolmiraColours::text)
                    .withMultipliedAlpha(assigned ? 1.0f : 0.5f));
    g.drawText(numberText, textArea.withHeight(textArea.getHeight() / 2), juce::Justification::centredLeft, false);
    g.setFont(fonts->getFont("FavoriteDisplayName"));
    g.setColour(findColour(SolmiraColours::text).withMultipliedAlpha(assigned ? 1.0f : 0.5f));
    g.drawFittedText(nameText, textArea.withTrimmedTop(textArea.getHeight() / 2), juce::Justification::centredLeft, 1,
                     1.0f);
}

void LiveSetDisplayComponent::mouseEnter(const juce::MouseEvent& e)
{
    hover = true;
    // Drag travel is measured from the point where the pointer entered, and clearing dragStarted
    // lets each entry of the pointer start one drag.
    enterPosition = e.getPosition();
    dragStarted = false;
    repaint();
}

void LiveSetDisplayComponent::mouseExit(const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void LiveSetDisplayComponent::mouseDrag(const juce::MouseEvent& e)
{
    const auto travel = e.getPosition() - enterPosition;
    // With dragStartDistance 4, travel of 3 right and 1 down (4) is ignored, while 3 right and 2
    // down (5) starts the drag.
    if (dragStarted || std::abs(travel.x) + std::abs(travel.y) <= dragStartDistance)
        return;
    // Without a drag container among the parents nothing starts, and dragStarted stays false so
    // later drag events try again.
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this))
    {
        dragStarted = true;
        container->startDragging(application::LiveSetDataDragItem{liveSet, entry}.describe(), this, juce::ScaledImage(),
                                 false, nullptr, &e.source);
    }
}

void LiveSetDisplayComponent::mouseDoubleClick(const juce::MouseEvent&)
{
    controller.unassign(liveSet, entry);
}

void LiveSetDisplayComponent::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* parent = getParentComponent())
        parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
}

bool LiveSetDisplayComponent::isInterestedInDragSource(const SourceDetails& details)
{
    if (application::ProgramListDragItem::rowsOf(details.description))
        return true;
    const auto slot = application::LiveSetDataDragItem::of(details.description);
    // The entry being dragged refuses itself, so dropping it back in place neither highlights nor
    // changes anything.
    return slot && !(slot->liveSet == liveSet && slot->entry == entry);
}

void LiveSetDisplayComponent::itemDragEnter(const SourceDetails&)
{
    setDragOver(true);
}

void LiveSetDisplayComponent::itemDragExit(const SourceDetails&)
{
    setDragOver(false);
}

void LiveSetDisplayComponent::setDragOver(bool over)
{
    dragOver = over;
    repaint();
}

void LiveSetDisplayComponent::itemDropped(const SourceDetails& details)
{
    // The drag's picture goes at the drop rather than fading over the entry it changed.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(true);
    setDragOver(false);
    if (const auto slot = application::LiveSetDataDragItem::of(details.description))
    {
        // The held keys are read when the drop happens.
        controller.drop(heldKeysDropMode(), slot->liveSet, slot->entry, liveSet, entry);
        return;
    }
    // Only the first dragged row is assigned; an empty list is ignored.
    if (const auto rows = application::ProgramListDragItem::rowsOf(details.description); rows && !rows->empty())
        controller.assign(liveSet, entry, rows->front());
}
} // namespace solmira::ui
