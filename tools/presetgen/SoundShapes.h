#pragma once

#include "Setting.h"

/** Small pieces that recipes share: envelopes, effects and the knobs that rest at their centre.

    VCO pitch and LFO intensity rest at 512 in the initial record: there the oscillator plays in
    tune and the LFO modulates nothing; both reach as far up as down from there.
*/
namespace SoundShapes
{
constexpr int knobCentre = 512;

/** The amp envelope: attack, decay, sustain level and release, each 0 to 1023. */
Settings ampEnvelope(int attack, int decay, int sustain, int release);

/** The modulation envelope (cutoff, and pitch through the pitch EG), each 0 to 1023. */
Settings modEnvelope(int attack, int decay, int sustain, int release);

/** Portamento of this time, with the portamento switch on. */
Settings glide(int time);

/** An oscillator pitch this far from in tune: a few steps detune; the pitch knob spans an octave
    either way from its centre, taken here as even in cents (interval(700) is a fifth up).
*/
int detune(int steps);
int interval(int cents);

/** LFO intensity this far from none; negative turns the modulation over. */
int lfoDepth(int amount);

/** A slow, a medium and a fast LFO rate, for drifts, sweeps and vibrato or trills. */
constexpr int lfoSlow = 150;
constexpr int lfoMedium = 420;
constexpr int lfoFast = 700;

/** The LFO on a target ("PITCH", "SHAPE", "CUTOFF") at a rate and depth, free running and slow. */
Settings lfo(const char* target, int rate, int depth, const char* wave = "TRI");

/** The modulation effect switched on with a type number of the instrument's list, speed and depth. */
Settings modulationEffect(int type, int speed, int depth);

/** The delay or the reverb switched on with its time and feedback (depth). */
Settings delay(int time, int feedback);
Settings reverb(int time, int depth);

/** The arpeggiator switched on (mode 1 or 2; 0 is off) with its range and type numbers and a
    tempo in tenths of a beat per minute (1200 is 120 BPM).
*/
Settings arpeggiator(int mode, int range, int type, int tempo);

/** The multi engine: "NOISE", "VPM" or "USER" with the type (or user slot), octave and level. */
Settings multiEngine(const char* kind, int type, const char* octave, int level);
} // namespace SoundShapes
