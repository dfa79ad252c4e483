#include "ui/tuning/KeyboardGuideDisplayComponent.h"

#include "midi/live/NoteInputState.h"
#include "ui/tuning/KeyboardDisplayComponent.h"
#include "ui/tuning/KeyboardPicture.h"

solmira::ui::KeyboardGuideDisplayComponent::KeyboardGuideDisplayComponent(int noteNumber)
    : note(noteNumber)
{
    setSize(42, 16);
    setInterceptsMouseClicks(false, false);
}

void solmira::ui::KeyboardGuideDisplayComponent::paint(juce::Graphics& g)
{
    if (solmira::midi::noteInputState.noteHeld[(size_t) note])
        solmira::ui::KeyboardPicture::drawHeldKey(
            g, *this, note % solmira::ui::KeyboardPicture::numKeys,
            solmira::ui::KeyboardDisplayComponent::keyboardArea(getLocalBounds().toFloat()));
}

void solmira::ui::KeyboardGuideDisplayComponent::repaintKeys(int, int noteNumber)
{
    if (noteNumber == note)
        repaint();
}
