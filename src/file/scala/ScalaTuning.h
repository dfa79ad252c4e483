#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"

namespace solmira::file
{
/** Computes user tunings from a Scala scale and keyboard map.

    Without a map, note i gets (i div n) periods plus degree i mod n, so note 0 sits at 0
    semitones. With a map, note i uses map key (i - middle note + 60) mod size and
    (i - middle note + 60) div size formal octaves, shifted by the map's base offset. Keys that
    are unmapped, and scale tuning notes outside the map's first to last note, get the entry
    (0, 0, 0).
*/
struct ScalaTuning
{
    /** Fills the 128 notes; false, with the tuning untouched, when a mapped degree is not below
        the formal octave degree. The map is used only when it is loaded and its formal octave
        degree is the scale's size. */
    static bool computeScale(const ScalaScale& scale, const ScalaKeyboardMap& map, data::TuneScaleData& tuning);

    /** Fills the 12 notes from keys 0 to 11, without the first and last note test. */
    static bool computeOct(const ScalaScale& scale, const ScalaKeyboardMap& map, data::TuneOctData& tuning);

    /** The base offset of a map in semitones: the shift that moves the 12-tone reference (note 69
        at 440 Hz) so that the reference note, taken as a 12-tone note, sounds at the reference
        frequency. It is 0 for the reset map, and it gives back the pitch of note 0 from a map
        written by writeScaleMap or writeOctMap, so exported tunings import unchanged. */
    static double baseOffset(const ScalaKeyboardMap& map) noexcept;

    /** Writes a pitch in semitones into a scale tuning entry, limited to 0 ... 127.49. */
    static void setScaleNote(data::TuneScaleData& tuning, int note, double semitones) noexcept;

    /** Writes a pitch in semitones into an octave tuning entry, limited to -12.5 ... 23.49. */
    static void setOctNote(data::TuneOctData& tuning, int note, double semitones) noexcept;
};
} // namespace solmira::file
