/*
 * Lays out and paints a one-octave keyboard of seven white and five black keys scaled to any
 * rectangle. keyArea is the single source of key geometry: draw uses it to paint every white key
 * and then every black key on top, and drawHeldKey uses it to place a glow over one key of a
 * picture already drawn.
 */
#include "ui/tuning/KeyboardPicture.h"

#include "ui/lookandfeel/SolmiraColours.h"

namespace solmira::ui
{
namespace
{
constexpr int numWhiteKeys = 7;
// White key index of each pitch class; -1 for black keys.
constexpr int whiteIndex[KeyboardPicture::numKeys] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
// Centres of the black keys as a share of the octave's width, and their width and length.
constexpr float blackCentre[KeyboardPicture::numKeys] = {0, 0.130f, 0, 0.304f, 0, 0, 0.558f, 0, 0.717f, 0, 0.875f, 0};
constexpr float blackWidth = 0.09f;
constexpr float blackLength = 0.6f;
} // namespace

bool KeyboardPicture::isBlack(int pitchClass) noexcept
{
    // Out-of-range pitch classes count as not black here; keyArea rejects them before it asks.
    return juce::isPositiveAndBelow(pitchClass, numKeys) && whiteIndex[pitchClass] < 0;
}

juce::Rectangle<float> KeyboardPicture::keyArea(int pitchClass, juce::Rectangle<float> bounds) noexcept
{
    // An empty rectangle marks an invalid pitch class, and drawHeldKey draws nothing for it.
    if (!juce::isPositiveAndBelow(pitchClass, numKeys))
        return {};
    if (!isBlack(pitchClass))
    {
        // White keys split the width into seven equal columns. With a width of 448 each column is
        // 64 wide, and E (white index 2) starts at x + 128.
        const auto width = bounds.getWidth() / numWhiteKeys;
        return {bounds.getX() + width * (float) whiteIndex[pitchClass], bounds.getY(), width, bounds.getHeight()};
    }
    // A black key is 9% of the octave wide and 60% of its height, centred on its share of the
    // width. With a width of 448, C sharp is about 40.3 wide and centred near x + 58.2.
    const auto width = bounds.getWidth() * blackWidth;
    return {bounds.getX() + bounds.getWidth() * blackCentre[pitchClass] - width / 2, bounds.getY(), width,
            bounds.getHeight() * blackLength};
}

void KeyboardPicture::draw(juce::Graphics& g, const juce::Component& colourSource, juce::Rectangle<float> bounds)
{
    using namespace SolmiraColours;
    // The corner radius grows with the width but stops at 4: a width of 448 would give about 7.5,
    // so it is capped at 4, while 23 gives about 0.4.
    const auto corner = juce::jmin(4.0f, bounds.getWidth() / 60.0f);
    for (int key = 0; key < numKeys; ++key)
    {
        if (isBlack(key))
            continue;
        // Trimming half a pixel from each side leaves a thin gap between neighbouring white keys.
        const auto area = keyArea(key, bounds).reduced(0.5f, 0.0f);
        g.setGradientFill(juce::ColourGradient(colourSource.findColour(whiteKeyTop), area.getCentreX(), area.getY(),
                                               colourSource.findColour(whiteKeyBottom), area.getCentreX(),
                                               area.getBottom(), false));
        g.fillRoundedRectangle(area, corner);
    }
    // This second pass runs after all white keys, so each black key paints over the white keys it
    // overlaps.
    for (int key = 0; key < numKeys; ++key)
    {
        if (!isBlack(key))
            continue;
        const auto area = keyArea(key, bounds);
        g.setGradientFill(juce::ColourGradient(colourSource.findColour(blackKeyTop), area.getCentreX(), area.getY(),
                                               colourSource.findColour(blackKeyBottom), area.getCentreX(),
                                               area.getBottom(), false));
        g.fillRoundedRectangle(area, corner);
    }
}

void KeyboardPicture::drawHeldKey(juce::Graphics& g, const juce::Component& colourSource, int pitchClass,
                                  juce::Rectangle<float> bounds)
{
    auto area = keyArea(pitchClass, bounds);
    if (area.isEmpty())
        return;
    // A white key's glow covers only the part below the black keys, so it never lies under a black
    // key, and it is inset by another pixel.
    if (!isBlack(pitchClass))
        area = area.withTop(area.getY() + bounds.getHeight() * blackLength).reduced(1.0f);
    g.setColour(colourSource.findColour(SolmiraColours::accent).withAlpha(0.85f));
    // The corner radius is a sixth of the glow's width, at most 3.
    g.fillRoundedRectangle(area.reduced(0.5f), juce::jmin(3.0f, area.getWidth() / 6.0f));
}
} // namespace solmira::ui
