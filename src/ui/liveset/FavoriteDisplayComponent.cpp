/*
 * Draws and edits one live set slot: its background picture, the number and name of the program it
 * points to, and drag-and-drop to and from it. The texts come from LiveSetEntryTexts and are
 * refreshed whenever the data change broadcaster, joined in the constructor and left in the
 * destructor, reports a change. Every edit goes through the shared FavoriteEditController: another
 * slot dropped here is swapped or, with Ctrl, copied; dropped program list rows assign their first
 * row; a double-click unassigns.
 */
#include "ui/liveset/FavoriteDisplayComponent.h"

#include "application/liveset/FavoriteDataDragItem.h"
#include "application/programlist/ProgramListDragItem.h"
#include "data/DataCenter.h"
#include "data/library/LiveSetEntryTexts.h"
#include "ui/lookandfeel/Artwork.h"
#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

FavoriteDisplayComponent::FavoriteDisplayComponent(int liveSetIndex, int entryIndex,
                                                   x40718_ui::FavoriteEditController& editController)
    : liveSet(liveSetIndex)
    , entry(entryIndex)
    , controller(editController)
{
    setSize(width, height);
    refreshTexts();
    data::DataChangeBroadcaster::getInstance()->addListener(this);
}

FavoriteDisplayComponent::~FavoriteDisplayComponent()
{
    data::DataChangeBroadcaster::getInstance()->removeListener(this);
}

void FavoriteDisplayComponent::refreshTexts()
{
    const auto& library = x40718_data::DataCenter::getInstance()->getLibrary();
    const auto texts = x40718_data::LiveSetEntryTexts::of(library, liveSet, entry);
    // shownProgram is stored even when the texts match, because paint reads it to decide whether
    // the slot counts as assigned.
    shownProgram = library.liveSets().entry(liveSet, entry);
    if (texts.number == numberText && texts.name == nameText)
        return;
    numberText = texts.number;
    nameText = texts.name;
    repaint();
}

void FavoriteDisplayComponent::paint(juce::Graphics& g)
{
    using Picture = x40718_ui::Artwork::Picture;
    // A drag over the slot outranks hover, which outranks the plain picture.
    const auto picture = dragOver ? Picture::liveSetSlotTarget
                         : hover  ? Picture::liveSetSlotHover
                                  : Picture::liveSetSlot;
    // Drawn at the screen's density, the picture is copied rather than resampled.
    const auto density = g.getInternalContext().getPhysicalPixelScaleFactor() > 1.5f ? 2 : 1;
    const auto& image = x40718_ui::Artwork::getInstance()->getAtDensity(picture, density);
    // At density 1 the picture is drawn unscaled at the origin; at density 2 it is scaled into the
    // local bounds.
    if (density == 1)
        g.drawImageAt(image, 0, 0);
    else
        g.drawImage(image, getLocalBounds().toFloat());

    auto* fonts = ui::FontLibrary::getInstance();
    const auto assigned = x40718_data::LiveSetEntryTexts::programOf(shownProgram).has_value();
    // The text area loses 7 pixels at each side and 3 at top and bottom; the number fills its
    // upper half and the name its lower half.
    const auto textArea = getLocalBounds().reduced(7, 3);
    g.setFont(fonts->getFont("FavoriteDisplayNumber"));
    g.setColour(findColour(assigned ? x40718_ui::SolmiraColours::accent : x40718_ui::SolmiraColours::text)
                    .withMultipliedAlpha(assigned ? 1.0f : 0.5f));
    g.drawText(numberText, textArea.withHeight(textArea.getHeight() / 2), juce::Justification::centredLeft, false);
    g.setFont(fonts->getFont("FavoriteDisplayName"));
    g.setColour(findColour(x40718_ui::SolmiraColours::text).withMultipliedAlpha(assigned ? 1.0f : 0.5f));
    g.drawFittedText(nameText, textArea.withTrimmedTop(textArea.getHeight() / 2), juce::Justification::centredLeft, 1,
                     1.0f);
}

void FavoriteDisplayComponent::mouseEnter(const juce::MouseEvent& e)
{
    hover = true;
    // Drag travel is measured from where the pointer entered, and clearing dragStarted here allows
    // one drag per entry of the pointer.
    enterPosition = e.getPosition();
    dragStarted = false;
    repaint();
}

void FavoriteDisplayComponent::mouseExit(const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void FavoriteDisplayComponent::mouseDrag(const juce::MouseEvent& e)
{
    const auto travel = e.getPosition() - enterPosition;
    // Travel counts horizontal plus vertical pixels, so 3 right and 2 down count as 5.
    if (dragStarted || std::abs(travel.x) + std::abs(travel.y) <= dragStartDistance)
        return;
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor(this))
    {
        dragStarted = true;
        container->startDragging(ui::FavoriteDataDragItem{liveSet, entry}.describe(), this, juce::ScaledImage(), false,
                                 nullptr, &e.source);
    }
}

void FavoriteDisplayComponent::mouseDoubleClick(const juce::MouseEvent&)
{
    controller.unassign(liveSet, entry);
}

void FavoriteDisplayComponent::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (auto* parent = getParentComponent())
        parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
}

bool FavoriteDisplayComponent::isInterestedInDragSource(const SourceDetails& details)
{
    if (ui::ProgramListDragItem::rowsOf(details.description))
        return true;
    const auto slot = ui::FavoriteDataDragItem::of(details.description);
    // A slot dragged onto itself is refused, so it gets no highlight and no drop.
    return slot && !(slot->liveSet == liveSet && slot->entry == entry);
}

void FavoriteDisplayComponent::itemDragEnter(const SourceDetails&)
{
    setDragOver(true);
}

void FavoriteDisplayComponent::itemDragExit(const SourceDetails&)
{
    setDragOver(false);
}

void FavoriteDisplayComponent::setDragOver(bool over)
{
    dragOver = over;
    repaint();
}

void FavoriteDisplayComponent::itemDropped(const SourceDetails& details)
{
    setDragOver(false);
    if (const auto slot = ui::FavoriteDataDragItem::of(details.description))
    {
        // Ctrl is read when the drop happens, not when the drag began.
        if (juce::ModifierKeys::currentModifiers.isCtrlDown())
            controller.copy(slot->liveSet, slot->entry, liveSet, entry);
        else
            controller.swap(slot->liveSet, slot->entry, liveSet, entry);
        return;
    }
    // Only the first dragged row is assigned; an empty row list does nothing.
    if (const auto rows = ui::ProgramListDragItem::rowsOf(details.description); rows && !rows->empty())
        controller.assign(liveSet, entry, rows->front());
}
