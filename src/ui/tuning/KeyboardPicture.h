#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** The one-octave keyboard the tuning editor draws in two sizes: behind the twelve key boxes and in
    each octave box. The black keys sit where the key boxes of the editor sit above them. */
struct KeyboardPicture
{
    static constexpr int numKeys = 12;

    static bool isBlack(int pitchClass) noexcept;

    /** Where the key of a pitch class (0 = C) lies when the octave fills bounds. */
    static juce::Rectangle<float> keyArea(int pitchClass, juce::Rectangle<float> bounds) noexcept;

    /** Draws the white keys, then the black keys over them, in the colours of colourSource. */
    static void draw(juce::Graphics& g, const juce::Component& colourSource, juce::Rectangle<float> bounds);

    /** Draws the glow of a held key over a drawn keyboard, in the accent of colourSource. */
    static void drawHeldKey(juce::Graphics& g, const juce::Component& colourSource, int pitchClass,
                            juce::Rectangle<float> bounds);
};
} // namespace solmira::ui
