/*
 * Lights one pitch class of the large keyboard while the shared note input state marks that pitch
 * class held, and lets clicks pass through. repaintKeys ignores the note number and repaints only
 * when the change names this key.
 */
#include "ui/tuning/OctaveGuideDisplayComponent.h"

#include "midi/live/NoteInputState.h"
#include "ui/tuning/KeyboardPicture.h"

namespace solmira::ui
{
OctaveGuideDisplayComponent::OctaveGuideDisplayComponent(int pitchClass)
    : key(pitchClass)
{
    setSize(450, 186);
    setInterceptsMouseClicks(false, false);
}

juce::Rectangle<float> OctaveGuideDisplayComponent::keyboardArea(juce::Rectangle<float> guide) noexcept
{
    // The editor passes this same area to KeyboardPicture::draw, so the glow lines up with the
    // painted keys.
    return guide.withWidth(448.0f);
}

void OctaveGuideDisplayComponent::paint(juce::Graphics& g)
{
    if (midi::noteInputState.pitchClassHeld[(size_t) key])
        KeyboardPicture::drawHeldKey(g, key, keyboardArea(getLocalBounds().toFloat()));
}

void OctaveGuideDisplayComponent::repaintKeys(int pitchClass, int)
{
    if (pitchClass == key)
        repaint();
}
} // namespace solmira::ui
