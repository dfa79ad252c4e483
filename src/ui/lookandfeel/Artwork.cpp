/*
 * Draws the application's pictures with juce::Graphics and keeps them in the Artwork singleton.
 * get and getAtDensity each look a picture up in their own map and call draw only while the stored
 * image is still null, so each key is drawn once. draw sizes the image from drawnSize times the
 * density and scales the graphics context, so every helper below works in logical points whatever
 * the pixel count. It then hands off to one helper per picture. drawAboutPicture and
 * drawDesktopIcon skip both maps and return a new image on each call, and the emblem helper is
 * shared by the logo, the window icon and the about picture.
 */
#include "ui/lookandfeel/Artwork.h"

#include "ui/lookandfeel/FontLibrary.h"
#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
// The density get uses: two pixels per logical point.
constexpr float density = 2.0f;
const juce::Colour accent{SolmiraColours::accentArgb};

// Text is set in the typeface whose name the font library holds, at a height given in logical
// points.
juce::Font fontOf(float height, int style = juce::Font::plain)
{
    return juce::Font(FontLibrary::getInstance()->getTypefaceName(), height, style);
}

void drawSpacedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, float height,
                    float kerning, juce::Colour colour,
                    juce::Justification justification = juce::Justification::centred)
{
    g.setColour(colour);
    g.setFont(fontOf(height).withExtraKerningFactor(kerning));
    g.drawText(text, area, justification, false);
}

// A sine period inside a ring: the emblem of the logo and of the icon.
void drawEmblem(juce::Graphics& g, juce::Rectangle<float> area)
{
    // The ring is 7% of the width thick, and the ellipse is inset by half that so the whole stroke
    // stays inside area: a 100-point area gets a 7-point ring centred 3.5 points in.
    const auto ringWidth = area.getWidth() * 0.07f;
    g.setGradientFill(juce::ColourGradient(accent.brighter(0.3f), area.getTopLeft(), accent.darker(0.5f),
                                           area.getBottomRight(), false));
    g.drawEllipse(area.reduced(ringWidth * 0.5f), ringWidth);

    juce::Path wave;
    const auto inner = area.reduced(area.getWidth() * 0.22f);
    // 65 points from t = 0 to 1 trace one full sine period across the inner area. The sine is
    // subtracted because y grows downwards, so the first half-period rises on screen and peaks 32%
    // of the inner height above the centre.
    for (int i = 0; i <= 64; ++i)
    {
        const auto t = (float) i / 64.0f;
        const auto x = inner.getX() + t * inner.getWidth();
        const auto y = inner.getCentreY() - std::sin(t * juce::MathConstants<float>::twoPi) * inner.getHeight() * 0.32f;
        if (i == 0)
            wave.startNewSubPath(x, y);
        else
            wave.lineTo(x, y);
    }
    g.setColour(juce::Colours::white.withAlpha(0.9f));
    g.strokePath(wave, juce::PathStrokeType(area.getWidth() * 0.06f, juce::PathStrokeType::curved,
                                            juce::PathStrokeType::rounded));
}

void drawLogo(juce::Graphics& g, juce::Rectangle<float> area)
{
    // removeFromLeft shrinks area itself, so the later steps lay out what is left. Taking out a
    // square as wide as area is tall does not change its height, so the inset below still uses the
    // full height.
    drawEmblem(g, area.removeFromLeft(area.getHeight()).reduced(area.getHeight() * 0.14f));
    area.removeFromLeft(10.0f);
    // For the 174 x 50 logo: the emblem gets a 50 x 50 square inset by 7, a 10-point gap follows,
    // and of the remaining 114 x 50 the top 34 points hold the wordmark and the bottom 16 the
    // subtitle.
    auto wordmark = area.removeFromTop(area.getHeight() * 0.68f);
    drawSpacedText(g, "solmira", wordmark, wordmark.getHeight() * 0.95f, 0.02f, juce::Colour(0xffececec),
                   juce::Justification::bottomLeft);
    drawSpacedText(g, "SOUND LIBRARIAN", area.withTrimmedTop(2.0f), area.getHeight() * 0.56f, 0.16f, accent,
                   juce::Justification::topLeft);
}

void drawDisplayFrame(juce::Graphics& g, juce::Rectangle<float> area)
{
    // The bezel is a ring: the program display (24, 3, 212, 42 within the frame) shows through.
    const juce::Rectangle<float> window{24.0f, 3.0f, 212.0f, 42.0f};
    juce::Path bezel;
    bezel.addRoundedRectangle(area.reduced(0.5f), 6.0f);
    bezel.addRoundedRectangle(window.expanded(1.0f), 3.0f);
    // With non-zero winding off, the path fills by the even-odd rule, so the area enclosed by both
    // rounded rectangles, the window, stays unfilled.
    bezel.setUsingNonZeroWinding(false);

    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff3b3b3b), 0.0f, area.getY(), juce::Colour(0xff161616), 0.0f,
                                           area.getBottom(), false));
    g.fillPath(bezel);
    g.setColour(juce::Colours::white.withAlpha(0.10f));
    g.drawRoundedRectangle(area.reduced(1.0f), 5.5f, 1.0f);
    g.setColour(juce::Colours::black.withAlpha(0.8f));
    // The window's coordinates are fixed rather than taken from area, so they match only the 264 x
    // 52 size drawnSize gives the frame.
    g.drawRoundedRectangle(window.expanded(1.0f), 3.0f, 1.0f);

    // A faint glass sheen over the upper half of the display.
    g.setGradientFill(juce::ColourGradient(juce::Colours::white.withAlpha(0.07f), 0.0f, window.getY(),
                                           juce::Colours::transparentWhite, 0.0f, window.getCentreY(), false));
    // The gradient runs from 7% white at the window's top to transparent at its centre line, and
    // only that top half is filled.
    g.fillRoundedRectangle(window.withHeight(window.getHeight() * 0.5f), 2.0f);
}

void drawCaption(juce::Graphics& g, juce::Rectangle<float> area, const juce::String& text)
{
    // The text height is 95% of the area's height: 9.5 points in the 10-point-tall caption
    // pictures.
    drawSpacedText(g, text, area, area.getHeight() * 0.95f, 0.22f,
                   juce::Colour(SolmiraColours::textArgb).withAlpha(0.8f));
}

void drawButton(juce::Graphics& g, juce::Rectangle<float> area, bool pressed)
{
    const auto body = area.reduced(0.5f);
    // Pressed turns the gradient round, darker at the top than at the bottom, so the button reads
    // as pushed in; at rest it is lighter at the top.
    const juce::Colour top{pressed ? 0xff1b1b1b : 0xff444444};
    const juce::Colour bottom{pressed ? 0xff2b2b2b : 0xff262626};
    g.setGradientFill(juce::ColourGradient(top, 0.0f, body.getY(), bottom, 0.0f, body.getBottom(), false));
    g.fillRoundedRectangle(body, 3.5f);
    if (pressed)
    {
        g.setColour(accent.withAlpha(0.85f));
        // The accent bar is 1.5 points tall, inset 8 points per side, with its bottom 2 points
        // above the body's. On the 80 x 24 button the body spans x 0.5 to 79.5, so the bar runs
        // from 8.5 to 71.5.
        g.fillRoundedRectangle(body.reduced(8.0f, 0.0f).withHeight(1.5f).withBottomY(body.getBottom() - 2.0f), 0.75f);
    }
    else
    {
        g.setColour(juce::Colours::white.withAlpha(0.16f));
        // drawHorizontalLine takes an integer y, so the highlight lies on row 1 in logical points,
        // 3 points in from each side of the body.
        g.drawHorizontalLine(1, body.getX() + 3.0f, body.getRight() - 3.0f);
    }
    g.setColour(juce::Colours::black.withAlpha(0.85f));
    g.drawRoundedRectangle(body, 3.5f, 1.0f);
}

void drawBackgroundTile(juce::Graphics& g, juce::Rectangle<float> area)
{
    // A dark panel with a faint engraved grid, lit from the top left.
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff1c1c1c), area.getTopLeft(), juce::Colour(0xff121212),
                                           area.getBottomRight(), false));
    g.fillRect(area);
    constexpr float pitch = 20.0f;
    g.setColour(juce::Colours::white.withAlpha(0.025f));
    // Lines start one pitch in, so none falls on an edge: the 1080 x 700 tile gets vertical lines
    // at 20 to 1060 (53 of them) and horizontal ones at 20 to 680 (34).
    for (auto x = pitch; x < area.getWidth(); x += pitch)
        g.fillRect(x, 0.0f, 1.0f, area.getHeight());
    for (auto y = pitch; y < area.getHeight(); y += pitch)
        g.fillRect(0.0f, y, area.getWidth(), 1.0f);
}

// A small recessed display window, like a program slot on the instrument's panel.
void drawLiveSetSlot(juce::Graphics& g, juce::Rectangle<float> area, Artwork::Picture picture)
{
    const auto body = area.reduced(1.0f);
    // The three slot pictures share this one drawing. Hover lightens the gradient's top and the
    // highlight, while target swaps the black outline for a thicker accent one and adds a faint
    // accent wash.
    const auto hover = picture == Artwork::Picture::liveSetSlotHover;
    const auto target = picture == Artwork::Picture::liveSetSlotTarget;
    g.setGradientFill(juce::ColourGradient(juce::Colour(hover ? 0xff2a2a2a : 0xff1e1e1e), 0.0f, body.getY(),
                                           juce::Colour(0xff080808), 0.0f, body.getBottom(), false));
    g.fillRoundedRectangle(body, 4.0f);
    g.setColour(juce::Colours::white.withAlpha(hover ? 0.16f : 0.08f));
    g.drawHorizontalLine(2, body.getX() + 4.0f, body.getRight() - 4.0f);
    g.setColour(target ? accent : juce::Colours::black.withAlpha(0.9f));
    g.drawRoundedRectangle(body, 4.0f, target ? 1.5f : 1.0f);
    if (target)
    {
        g.setColour(accent.withAlpha(0.12f));
        g.fillRoundedRectangle(body.reduced(1.5f), 3.0f);
    }
}

void drawWindowIcon(juce::Graphics& g, juce::Rectangle<float> area)
{
    // For the 128-point icon the tile is inset 7.68 per side, leaving 112.64, with corners of
    // radius 22.5. The emblem inside is inset a further 18 per side, about 76.6 wide.
    const auto tile = area.reduced(area.getWidth() * 0.06f);
    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff3a3a3a), tile.getTopLeft(), juce::Colour(0xff121212),
                                           tile.getBottomRight(), false));
    g.fillRoundedRectangle(tile, tile.getWidth() * 0.2f);
    g.setColour(juce::Colours::black.withAlpha(0.7f));
    g.drawRoundedRectangle(tile, tile.getWidth() * 0.2f, area.getWidth() * 0.015f);
    drawEmblem(g, tile.reduced(tile.getWidth() * 0.16f));
}
} // namespace

juce::Image Artwork::drawAboutPicture()
{
    // The layout is 600 x 400 points, and the fourfold transform fills the 2400 x 1600 image
    // exactly.
    constexpr float scale = 4.0f;
    const juce::Rectangle<float> area{600.0f, 400.0f};
    juce::Image image(juce::Image::ARGB, 2400, 1600, true);
    juce::Graphics g(image);
    g.addTransform(juce::AffineTransform::scale(scale));

    g.setGradientFill(juce::ColourGradient(juce::Colour(0xff262626), 0.0f, 0.0f, juce::Colour(0xff0a0a0a), 0.0f,
                                           area.getHeight(), false));
    g.fillRect(area);
    // Three soft waves across the picture, the display's glow fading out.
    for (int wave = 0; wave < 3; ++wave)
    {
        juce::Path path;
        for (int i = 0; i <= 200; ++i)
        {
            const auto x = area.getWidth() * (float) i / 200.0f;
            // Wave n spans 1.5 + 0.5n periods across the width and is centred 14n points below y
            // 250. Its amplitude is 30 - 8n, so the three waves swing 30, 22 and 14 points.
            const auto phase = (float) i / 200.0f * juce::MathConstants<float>::twoPi * (1.5f + (float) wave * 0.5f);
            const auto y = 250.0f + (float) wave * 14.0f + std::sin(phase) * (30.0f - (float) wave * 8.0f);
            if (i == 0)
                path.startNewSubPath(x, y);
            else
                path.lineTo(x, y);
        }
        // Opacity falls by 0.1 per wave: 0.35, 0.25, 0.15.
        g.setColour(accent.withAlpha(0.35f - (float) wave * 0.1f));
        g.strokePath(path, juce::PathStrokeType(1.5f, juce::PathStrokeType::curved));
    }
    drawEmblem(g, {60.0f, 70.0f, 110.0f, 110.0f});
    drawSpacedText(g, "solmira", {195.0f, 70.0f, 380.0f, 80.0f}, 74.0f, 0.02f, juce::Colour(0xffececec),
                   juce::Justification::bottomLeft);
    drawSpacedText(g, "SOUND LIBRARIAN", {200.0f, 152.0f, 380.0f, 28.0f}, 20.0f, 0.3f, accent,
                   juce::Justification::topLeft);
    return image;
}

juce::Image Artwork::drawDesktopIcon(int pixels)
{
    // The icon is laid out in its 128-point size and scaled to the pixels asked for: 256 gives a
    // scale of 2, 48 gives 0.375.
    const auto size = drawnSize(Picture::windowIcon).toFloat();
    juce::Image image(juce::Image::ARGB, pixels, pixels, true);
    juce::Graphics g(image);
    g.addTransform(juce::AffineTransform::scale((float) pixels / size.getWidth()));
    drawWindowIcon(g, size);
    return image;
}

Artwork::Artwork() = default;
Artwork::~Artwork() = default;

juce::Rectangle<int> Artwork::drawnSize(Picture picture)
{
    // Sizes are in logical points. The return after the switch covers values outside the
    // enumeration and gives an empty rectangle.
    switch (picture)
    {
    case Picture::logo:
        return {174, 50};
    case Picture::displayFrame:
        return {264, 52};
    case Picture::programCaption:
        return {60, 10};
    case Picture::userDataCaption:
        return {70, 10};
    case Picture::buttonNormal:
    case Picture::buttonPressed:
        return {80, 24};
    case Picture::backgroundTile:
        return {1080, 700};
    case Picture::windowIcon:
        return {128, 128};
    case Picture::liveSetSlot:
    case Picture::liveSetSlotHover:
    case Picture::liveSetSlotTarget:
        return {84, 40};
    }
    return {};
}

const juce::Image& Artwork::get(Picture picture)
{
    // operator[] inserts a null image on a picture's first request, which the test then replaces
    // with a drawn one. The returned reference stays valid because std::map never moves its
    // elements on later insertions.
    auto& image = images[picture];
    if (image.isNull())
        image = draw(picture, density);
    return image;
}

const juce::Image& Artwork::getAtDensity(Picture picture, int pixelsPerPoint)
{
    // Densities below 1 become 1 and above 2 become 2, so getAtDensity(p, 3) returns the density-2
    // image. Each picture and density pair is kept apart from get's map.
    const auto clamped = juce::jlimit(1, 2, pixelsPerPoint);
    auto& image = imagesAtDensity[{picture, clamped}];
    if (image.isNull())
        image = draw(picture, (float) clamped);
    return image;
}

juce::Image Artwork::draw(Picture picture, float pixelsPerPoint)
{
    // The tile is large and soft: it is drawn at its own size; the rest at the density asked for.
    const auto scale = picture == Picture::backgroundTile ? 1.0f : pixelsPerPoint;
    const auto size = drawnSize(picture);
    const auto opaque = picture == Picture::backgroundTile;
    juce::Image image(opaque ? juce::Image::RGB : juce::Image::ARGB, juce::roundToInt((float) size.getWidth() * scale),
                      juce::roundToInt((float) size.getHeight() * scale), true);
    juce::Graphics g(image);
    // The scale lets every helper draw in logical points, whatever the image's pixel size.
    g.addTransform(juce::AffineTransform::scale(scale));
    const auto area = size.toFloat();
    switch (picture)
    {
    case Picture::logo:
        drawLogo(g, area);
        break;
    case Picture::displayFrame:
        drawDisplayFrame(g, area);
        break;
    case Picture::programCaption:
        drawCaption(g, area, "PROGRAM");
        break;
    case Picture::userDataCaption:
        drawCaption(g, area, "USER DATA");
        break;
    case Picture::buttonNormal:
    case Picture::buttonPressed:
        drawButton(g, area, picture == Picture::buttonPressed);
        break;
    case Picture::backgroundTile:
        drawBackgroundTile(g, area);
        break;
    case Picture::windowIcon:
        drawWindowIcon(g, area);
        break;
    case Picture::liveSetSlot:
    case Picture::liveSetSlotHover:
    case Picture::liveSetSlotTarget:
        drawLiveSetSlot(g, area, picture);
        break;
    }
    return image;
}
} // namespace solmira::ui
