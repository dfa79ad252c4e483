#include "ui/tuning/OctaveGuideDisplayComponent.h"

#include "midi/live/NoteInputState.h"
#include "ui/tuning/KeyboardPicture.h"

solmira::ui::OctaveGuideDisplayComponent::OctaveGuideDisplayComponent(int pitchClass)
    : key(pitchClass)
{
    setSize(450, 186);
    setInterceptsMouseClicks(false, false);
}

juce::Rectangle<float> solmira::ui::OctaveGuideDisplayComponent::keyboardArea(juce::Rectangle<float> guide) noexcept
{
    return guide.withWidth(448.0f);
}

void solmira::ui::OctaveGuideDisplayComponent::paint(juce::Graphics& g)
{
    if (solmira::midi::noteInputState.pitchClassHeld[(size_t) key])
        solmira::ui::KeyboardPicture::drawHeldKey(g, *this, key, keyboardArea(getLocalBounds().toFloat()));
}

void solmira::ui::OctaveGuideDisplayComponent::repaintKeys(int pitchClass, int)
{
    if (pitchClass == key)
        repaint();
}
