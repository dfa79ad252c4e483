#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

namespace solmira::data
{
/** The built-in tuning templates, numbered as the program tuning list names them ("Equal Temp" to
    "HV003"), each a full 128-note table in the scale encoding.

    The tables are built once, on first use, from the definitions in TuningTemplates.cpp; they are
    read-only afterwards and may be read from any thread.
*/
class TuningTemplates
{
public:
    static constexpr int count = 23;

    /** The 128-note table of a template; t must be 0 to count - 1. */
    static const TuneScaleData::Record& table(int t);

    /** Copies the 128 entries of template t; false, changing nothing, when t is outside 0 to 22. */
    static bool applyTo(int t, TuneScaleData& target);

    /** Fills the 12 notes from the template's notes 60 to 71: the semitone becomes the offset from
        note 60, folded into -12 ... 23 by octaves, and the fraction is kept. False, changing nothing,
        when t is outside 0 to 22. */
    static bool applyTo(int t, TuneOctData& target);

    /** The lowest and highest semitone offset that an octave tuning keeps. */
    static constexpr int minOctaveOffset = -12;
    static constexpr int maxOctaveOffset = 23;
};
} // namespace solmira::data
