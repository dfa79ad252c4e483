/*
 * Draws one note's held key over the small keyboard of its octave box. It repaints only when told
 * of its own note.
 */
#include "ui/tuning/KbdGuidDisplayComponent.h"

#include "midi/live/NoteInputState.h"
#include "ui/tuning/KbdDisplayComponent.h"
#include "ui/tuning/KeyboardPicture.h"

KbdGuidDisplayComponent::KbdGuidDisplayComponent(int noteNumber)
    : note(noteNumber)
{
    setSize(42, 16);
    // Ignores the mouse, so clicks reach whatever lies beneath.
    setInterceptsMouseClicks(false, false);
}

void KbdGuidDisplayComponent::paint(juce::Graphics& g)
{
    // The note is wrapped into the picture's keys. The key is drawn only while the note is held.
    if (x40718_midi::noteInputState.noteHeld[(size_t) note])
        x40718_ui::KeyboardPicture::drawHeldKey(g, note % x40718_ui::KeyboardPicture::numKeys,
                                                KbdDisplayComponent::keyboardArea(getLocalBounds().toFloat()));
}

void KbdGuidDisplayComponent::repaintKeys(int, int noteNumber)
{
    // Other notes are ignored, so one note change repaints one guide.
    if (noteNumber == note)
        repaint();
}
