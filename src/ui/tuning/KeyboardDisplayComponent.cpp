/*
 * Draws one clickable octave box: the octave number beside a small keyboard picture, outlined and
 * bright when it is the shown octave and dimmed otherwise. setShown only changes the look. A click
 * only reports the box's octave index to the listener, so the listening object decides what
 * becomes shown.
 */
#include "ui/tuning/KeyboardDisplayComponent.h"

#include "ui/lookandfeel/SolmiraColours.h"
#include "ui/tuning/KeyboardPicture.h"

namespace solmira::ui
{
KeyboardDisplayComponent::KeyboardDisplayComponent(int octaveIndex, KeyboardDisplayComponentListener& octaveListener)
    : octave(octaveIndex)
    , listener(octaveListener)
{
    setSize(42, 16);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
}

void KeyboardDisplayComponent::setShown(bool isShownOctave)
{
    // Equal values are skipped so that the editor's refresh, which calls this on every box,
    // repaints only the boxes that changed.
    if (shown == isShownOctave)
        return;
    shown = isShownOctave;
    repaint();
}

juce::Rectangle<float> KeyboardDisplayComponent::keyboardArea(juce::Rectangle<float> box) noexcept
{
    // The left 17 pixels hold the octave number, and the rest is inset 1 pixel across and 2 down.
    // For the 42 x 16 box this gives a 23 x 12 area at x 18, y 2.
    return box.withTrimmedLeft(17.0f).reduced(1.0f, 2.0f);
}

void KeyboardDisplayComponent::paint(juce::Graphics& g)
{
    const auto box = getLocalBounds().toFloat().reduced(0.5f);
    g.setColour(shown ? juce::Colour(0xff2c2a27) : juce::Colour(0xff1a1a1a));
    g.fillRoundedRectangle(box, 2.5f);
    if (shown)
    {
        g.setColour(juce::Colour(SolmiraColours::accentArgb));
        g.drawRoundedRectangle(box, 2.5f, 1.0f);
    }
    g.setColour(shown ? juce::Colours::white : juce::Colour(0x80ffffff));
    g.setFont(juce::Font(11.0f, juce::Font::bold));
    // The printed octave is the box index minus one, so index 0 prints -1 and index 10 prints 9;
    // "%2d" pads the single digits to the same width.
    g.drawText(juce::String::formatted("%2d", octave - 1), box.withWidth(17.0f), juce::Justification::centred, false);
    KeyboardPicture::draw(g, keyboardArea(getLocalBounds().toFloat()));
    // Boxes that are not shown get a translucent black layer over their keyboard.
    if (!shown)
    {
        g.setColour(juce::Colour(0x60000000));
        g.fillRect(keyboardArea(getLocalBounds().toFloat()));
    }
}

void KeyboardDisplayComponent::mouseDown(const juce::MouseEvent&)
{
    listener.octaveBoxClicked(octave);
}
} // namespace solmira::ui
