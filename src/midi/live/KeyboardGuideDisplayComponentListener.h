#pragma once

namespace solmira::midi
{
/** A keyboard guide of the tuning editor, told on the message thread to redraw the keys of a note
    whose held state may have changed. */
class KeyboardGuideDisplayComponentListener
{
public:
    virtual ~KeyboardGuideDisplayComponentListener() = default;

    /** Redraw the key of pitchClass (0 to 11) and the key of noteNumber (0 to 127). */
    virtual void repaintKeys(int pitchClass, int noteNumber) = 0;
};
} // namespace solmira::midi
