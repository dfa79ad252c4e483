#pragma once

namespace x40718_midi
{
/** A keyboard guide of the tuning editor, told on the message thread to redraw the keys of a note
    whose held state may have changed. */
class KbdGuidDisplayComponentListener
{
public:
    virtual ~KbdGuidDisplayComponentListener() = default;

    /** Redraw the key of pitchClass (0 to 11) and the key of noteNumber (0 to 127). */
    virtual void repaintKeys(int pitchClass, int noteNumber) = 0;
};
} // namespace x40718_midi
