/*
 * Draws the program lists' table header and scroll bar, and sets the font and dark pop-up menu of
 * a list row's combo box. Both look and feels first set a few framework colour ids, then apply the
 * whole shared palette. The header column draws its own sort arrow and bold caption. The scroll
 * bar body is drawn by the classic LookAndFeel_V2 code, while its buttons become plain triangles.
 */
#include "ui/lookandfeel/ProgramListLookAndFeel.h"

#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// These are the fill and the half-transparent outline of the scroll bar's arrow triangles.
constexpr juce::uint32 arrowArgb = 0xff333333;
constexpr juce::uint32 arrowOutlineArgb = 0x80888888;
// A faint white wash, used over the scroll bar slot and behind a header column under the mouse.
constexpr juce::uint32 slotOverlayArgb = 0x22ffffff;
} // namespace

ProgramListLookAndFeel::ProgramListLookAndFeel()
{
    // The classic shaded bar, all near-black. LookAndFeel_V2 fills the slot with the track colour when
    // one is set here, or the bar's own when it has one.
    const juce::Colour listBlack(SolmiraColours::listBackgroundArgb);
    setColour(juce::ScrollBar::backgroundColourId, listBlack);
    setColour(juce::ScrollBar::thumbColourId, listBlack);
    setColour(juce::ScrollBar::trackColourId, listBlack.overlaidWith(juce::Colour(slotOverlayArgb)));

    // Applied after the framework colours, so views using this look can also resolve every palette
    // id.
    SolmiraColours::applyPalette(*this);
}

void ProgramListLookAndFeel::drawTableHeaderBackground(juce::Graphics& g, juce::TableHeaderComponent&)
{
    g.fillAll(juce::Colour(SolmiraColours::listBackgroundArgb));
}

void ProgramListLookAndFeel::drawTableHeaderColumn(juce::Graphics& g, juce::TableHeaderComponent& header,
                                                   const juce::String& columnName, int, int width, int height,
                                                   bool isMouseOver, bool, int columnFlags)
{
    if (isMouseOver)
        g.fillAll(juce::Colour(slotOverlayArgb));
    // The caption area leaves 4 pixels at each side; a sort arrow then takes its width from the
    // right of that area.
    auto area = juce::Rectangle<int>(width, height).reduced(4, 0);
    const auto forwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
    if (forwards || (columnFlags & juce::TableHeaderComponent::sortedBackwards) != 0)
    {
        juce::Path arrow;
        // This is a unit triangle. It points up (apex at y 0, base at y 1) when sorted forwards
        // and down otherwise; the transform below scales it into the arrow box.
        arrow.addTriangle(0.0f, forwards ? 1.0f : 0.0f, 0.5f, forwards ? 0.0f : 1.0f, 1.0f, forwards ? 1.0f : 0.0f);
        g.setColour(findColour(SolmiraColours::accent));
        // The arrow slot is height/3 wide at the right, and the triangle fits a centred height/3
        // by height/5 box while keeping its proportions. A 30 pixel header gives a 10 pixel slot
        // with the arrow fitted into 10 by 6.
        g.fillPath(arrow, arrow.getTransformToScaleToFit(
                              area.removeFromRight(height / 3)
                                  .toFloat()
                                  .withSizeKeepingCentre((float) height / 3.0f, (float) height / 5.0f),
                              true));
    }
    g.setColour(header.findColour(juce::TableHeaderComponent::textColourId));
    // The caption is bold at half the header height and does not come from the font library.
    // drawFittedText keeps it on one line and squashes or truncates it if needed.
    g.setFont(juce::Font((float) height * 0.5f, juce::Font::bold));
    g.drawFittedText(columnName, area, juce::Justification::centredLeft, 1);
}

void ProgramListLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height,
                                           bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                           bool isMouseOver, bool isMouseDown)
{
    // Calling LookAndFeel_V2 directly gives the classic shaded bar instead of the flat bar that
    // LookAndFeel_V3 would draw.
    juce::LookAndFeel_V2::drawScrollbar(g, bar, x, y, width, height, isScrollbarVertical, thumbStartPosition, thumbSize,
                                        isMouseOver, isMouseDown);
}

void ProgramListLookAndFeel::drawScrollbarButton(juce::Graphics& g, juce::ScrollBar&, int width, int height,
                                                 int buttonDirection, bool, bool, bool isButtonDown)
{
    const auto w = (float) width;
    const auto h = (float) height;
    // Up, right, down, left, as fractions of the button.
    static constexpr float corners[4][6] = {
        {0.5f, 0.2f, 0.1f, 0.7f, 0.9f, 0.7f},
        {0.8f, 0.5f, 0.3f, 0.1f, 0.3f, 0.9f},
        {0.5f, 0.8f, 0.1f, 0.3f, 0.9f, 0.3f},
        {0.2f, 0.5f, 0.7f, 0.1f, 0.7f, 0.9f},
    };
    // buttonDirection indexes the corner table from 0 to 3, so any other value draws nothing.
    if (!juce::isPositiveAndBelow(buttonDirection, 4))
        return;
    const auto* c = corners[buttonDirection];
    juce::Path triangle;
    // Each row holds three x,y pairs as fractions of the button. Direction 0 on a 16 by 16 button
    // gives apex (8, 3.2) and base corners (1.6, 11.2) and (14.4, 11.2).
    triangle.addTriangle(w * c[0], h * c[1], w * c[2], h * c[3], w * c[4], h * c[5]);

    const juce::Colour fill(arrowArgb);
    // A pressed button shifts the dark fill slightly towards its contrasting colour.
    g.setColour(isButtonDown ? fill.contrasting(0.2f) : fill);
    g.fillPath(triangle);
    g.setColour(juce::Colour(arrowOutlineArgb));
    g.strokePath(triangle, juce::PathStrokeType(0.5f));
}

// Same order as the list look: the pop-up menu colours first, then the full palette.
ProgramListItemComboBoxLookAndFeel::ProgramListItemComboBoxLookAndFeel()
{
    using namespace SolmiraColours;
    setColour(juce::PopupMenu::backgroundColourId, juce::Colour(panelBackgroundArgb));
    setColour(juce::PopupMenu::textColourId, juce::Colour(textArgb));
    setColour(juce::PopupMenu::headerTextColourId, juce::Colour(textArgb));
    setColour(juce::PopupMenu::highlightedBackgroundColourId, juce::Colour(0xff666666));
    setColour(juce::PopupMenu::highlightedTextColourId, juce::Colour(brightTextArgb));
    applyPalette(*this);
}

juce::Font ProgramListItemComboBoxLookAndFeel::getComboBoxFont(juce::ComboBox&)
{
    // Every row's combo box asks the library for "ProgramListScaleSet" each time, so a height
    // later set on that name is used; an unregistered name gives the default font.
    return FontLibrary::getInstance()->getFont("ProgramListScaleSet");
}
} // namespace solmira::ui
