/*
 * Paints a caption over an image button: the base class draws the image for the current state,
 * then the caption is drawn centred across the whole bounds in the caption font and colour. Both
 * setters repaint, so a change shows at once.
 */
#include "ui/lookandfeel/ImageTextButton.h"

#include "ui/lookandfeel/FontLibrary.h"

namespace solmira::ui
{
// Starts with the library's "ImageTextButton" font; if that name was never registered, the library
// hands back its default font.
ImageTextButton::ImageTextButton()
    : captionFont(FontLibrary::getInstance()->getFont("ImageTextButton"))
{
}

void ImageTextButton::setCaptionFont(const juce::Font& font)
{
    captionFont = font;
    repaint();
}

void ImageTextButton::setCaptionColour(juce::Colour colour)
{
    captionColour = colour;
    repaint();
}

void ImageTextButton::paintButton(juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    juce::ImageButton::paintButton(g, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    g.setFont(captionFont);
    // A disabled button keeps the caption colour at 40% of its alpha, so opaque white becomes
    // white at alpha 0.4.
    g.setColour(isEnabled() ? captionColour : captionColour.withMultipliedAlpha(0.4f));
    g.drawText(getButtonText(), getLocalBounds(), juce::Justification::centred, true);
}
} // namespace solmira::ui
