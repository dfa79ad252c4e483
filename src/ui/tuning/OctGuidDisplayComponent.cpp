/*
 * Lights one pitch class on the large keyboard while the shared note input state marks that pitch
 * class held, and takes no clicks. repaintKeys ignores the note number and repaints only for its
 * own pitch class. keyboardArea narrows the 450-wide guide to the 448 pixels the keyboard is drawn
 * in.
 */
#include "ui/tuning/OctGuidDisplayComponent.h"

#include "midi/live/NoteInputState.h"
#include "ui/tuning/KeyboardPicture.h"

OctGuidDisplayComponent::OctGuidDisplayComponent(int pitchClass)
    : key(pitchClass)
{
    setSize(450, 186);
    setInterceptsMouseClicks(false, false);
}

juce::Rectangle<float> OctGuidDisplayComponent::keyboardArea(juce::Rectangle<float> guide) noexcept
{
    return guide.withWidth(448.0f);
}

void OctGuidDisplayComponent::paint(juce::Graphics& g)
{
    if (x40718_midi::noteInputState.pitchClassHeld[(size_t) key])
        x40718_ui::KeyboardPicture::drawHeldKey(g, key, keyboardArea(getLocalBounds().toFloat()));
}

void OctGuidDisplayComponent::repaintKeys(int pitchClass, int)
{
    if (pitchClass == key)
        repaint();
}
