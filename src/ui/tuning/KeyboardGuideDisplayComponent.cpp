/*
 * Lights one note's key in the small keyboard of its octave box while the shared note input state
 * marks that note held. It takes no clicks, so the octave box under it still gets them, and
 * repaintKeys repaints only when the change names this note.
 */
#include "ui/tuning/KeyboardGuideDisplayComponent.h"

#include "midi/live/NoteInputState.h"
#include "ui/tuning/KeyboardDisplayComponent.h"
#include "ui/tuning/KeyboardPicture.h"

namespace solmira::ui
{
KeyboardGuideDisplayComponent::KeyboardGuideDisplayComponent(int noteNumber)
    : note(noteNumber)
{
    setSize(42, 16);
    setInterceptsMouseClicks(false, false);
}

void KeyboardGuideDisplayComponent::paint(juce::Graphics& g)
{
    // note % numKeys is the key within the box, so note 61 lights key 1; keyboardArea keeps the
    // glow on the box's own picture.
    if (midi::noteInputState.noteHeld[(size_t) note])
        KeyboardPicture::drawHeldKey(g, note % KeyboardPicture::numKeys,
                                     KeyboardDisplayComponent::keyboardArea(getLocalBounds().toFloat()));
}

void KeyboardGuideDisplayComponent::repaintKeys(int, int noteNumber)
{
    if (noteNumber == note)
        repaint();
}
} // namespace solmira::ui
