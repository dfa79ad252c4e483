/*
 * Builds the chord category from layered timbres. The main timbre plays the root and a fifth, and
 * the sub timbre adds the chord's other notes through triad, seventh or ninth. Five sound recipes
 * share chordBasics, and chord() combines a recipe with one of the note sets plus any extra
 * settings. For example, "Seventh" stacks 0, 400, 700 and 1000 cents.
 */
#include "CategoryPrograms.h"
#include "Recipes.h"
#include "SoundParameters.h"
#include "SoundShapes.h"

using namespace SoundShapes;

namespace
{
// Cents above the root.
constexpr int minorThird = 300;
// With the root and the 700-cent fifth, 300 gives a minor triad and 400 a major one.
constexpr int majorThird = 400;
// Taking the place of the third, 500 cents gives a suspended chord without a third.
constexpr int fourth = 500;
constexpr int fifth = 700;
// 1000 cents above the root gives a dominant or minor seventh chord, and 1100 a major seventh.
constexpr int minorSeventh = 1000;
constexpr int majorSeventh = 1100;
// Used only by ninth. Added to the 4' octave it gives 1200 + 200 = 1400 cents, the major ninth.
constexpr int wholeTone = 200;

// Every chord timbre plays the root on VCO1 and the fifth on VCO2; the sub timbre, layered over
// it, is the same sound retuned to the chord's other notes.
void chordBasics(ProgramBuilder& program)
{
    // The main timbre's VCO2 is set to a fifth above VCO1. LAYER makes the sub timbre sound
    // together with the main one.
    program.apply({{Timbre::vco2Pitch, interval(fifth)},
                   {Timbre::vco2Level, 820},
                   {Common::timbreType, "LAYER"},
                   {Common::mainSubBalance, 512},
                   {Timbre::modWheel, "CUTOFF"},
                   {Timbre::pedal, "VOLUME"}});
}

void stabChord(ProgramBuilder& program)
{
    chordBasics(program);
    // Two saws with a short mod envelope on a mid cutoff, plus some velocity response, give a
    // short, bright stab.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::cutoff, 420},
                   {Timbre::resonance, 160},
                   {Timbre::egInt, 220},
                   {Common::ampVelocity, 60}});
    program.apply(modEnvelope(0, 300, 0, 150));
    program.apply(ampEnvelope(0, 420, 200, 180));
}

void pluckChord(ProgramBuilder& program)
{
    chordBasics(program);
    // Squares with a shaped pulse and a short, resonant filter envelope. The delay echoes the
    // chord.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco1Shape, 200},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::cutoff, 300},
                   {Timbre::resonance, 260},
                   {Timbre::egInt, 260},
                   {Common::ampVelocity, 70}});
    program.apply(modEnvelope(0, 220, 0, 120));
    program.apply(ampEnvelope(0, 320, 0, 200));
    program.apply(delay(460, 420));
}

void padChord(ProgramBuilder& program)
{
    chordBasics(program);
    // The slow amplitude attack and long release make the chord swell rather than strike. The
    // modulation effect and reverb widen it.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::cutoff, 380},
                   {Timbre::resonance, 80},
                   {Timbre::egInt, 60},
                   {Common::ampVelocity, 30}});
    program.apply(ampEnvelope(120, 700, 820, 520));
    program.apply(modulationEffect(1, 200, 500));
    program.apply(reverb(600, 400));
}

void organChord(ProgramBuilder& program)
{
    chordBasics(program);
    // Squares with a fairly open filter and half key tracking give a steady organ-like tone with
    // no filter envelope.
    program.apply(
        {{Timbre::vco1Wave, "SQR"}, {Timbre::vco2Wave, "SQR"}, {Timbre::cutoff, 600}, {Timbre::keyTrack, "50 %"}});
    program.apply(ampEnvelope(0, 500, 700, 80));
    program.apply(modulationEffect(4, 640, 500));
}

void powerChord(ProgramBuilder& program)
{
    // Root and fifth alone, driven hard: no third, so it fits major and minor.
    chordBasics(program);
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::cutoff, 480},
                   {Timbre::resonance, 120},
                   {Timbre::egInt, 140},
                   {Timbre::drive, "100%"},
                   {Common::ampVelocity, 50}});
    program.apply(modEnvelope(0, 360, 200, 160));
    program.apply(ampEnvelope(0, 480, 500, 160));
}

// The sub timbre's notes: a third (or fourth) on VCO1, and a further note on VCO2 or none.
Settings triad(int third)
{
    // Silencing the sub's VCO2 leaves three notes: root, the third on the sub's VCO1, and the main
    // timbre's fifth.
    return {{Timbre::sub(Timbre::vco1Pitch), interval(third)}, {Timbre::sub(Timbre::vco2Level), 0}};
}

Settings seventh(int third, int seventhNote)
{
    // The sub's VCO2 carries the seventh, which gives four notes. For example, (400, 1100) sounds
    // 0, 400, 700 and 1100 cents, a major seventh chord.
    return {{Timbre::sub(Timbre::vco1Pitch), interval(third)}, {Timbre::sub(Timbre::vco2Pitch), interval(seventhNote)}};
}

// The ninth lies beyond the pitch knob's octave: VCO2 an octave up, a whole tone sharp.
Settings ninth(int third)
{
    return {{Timbre::sub(Timbre::vco1Pitch), interval(third)},
            {Timbre::sub(Timbre::vco2Octave), "4'"},
            {Timbre::sub(Timbre::vco2Pitch), interval(wholeTone)}};
}
} // namespace

std::vector<ProgramDesign> CategoryPrograms::chord()
{
    // The recipe is passed again as the fourth field for every chord entry except the power ones.
    // Those leave it out and keep their empty or main-timbre-only settings.
    return {
        {"Major Stab", stabChord, triad(majorThird) + Settings{{Common::like, "@"}}, stabChord},
        {"Minor Stab", stabChord, triad(minorThird), stabChord},
        {"Club Chord", stabChord, seventh(minorThird, minorSeventh) + delay(400, 380), stabChord},
        {"Brass Stab", stabChord, triad(majorThird) + Settings{{Timbre::egAttack, 60}, {Timbre::drive, "50 %"}},
         stabChord},
        {"Seventh", stabChord, seventh(majorThird, minorSeventh), stabChord},
        {"Ninth Stab", stabChord, ninth(majorThird), stabChord},
        {"Chord Pluck", pluckChord, triad(majorThird), pluckChord},
        {"Dub Chord", pluckChord, triad(minorThird) + delay(720, 640) + Settings{{Timbre::cutoff, 220}}, pluckChord},
        {"Echo Chord", pluckChord, triad(fourth) + delay(560, 520), pluckChord},
        {"Deep Chord", pluckChord, ninth(minorThird), pluckChord},
        {"Soft Chord", padChord, seventh(majorThird, majorSeventh), padChord},
        {"Sus Chord", padChord, triad(fourth), padChord},
        {"Wide Chord", padChord, ninth(majorThird) + Settings{{Timbre::panWidth, 400}}, padChord},
        {"Warm Chord", padChord, triad(majorThird), padChord},
        {"Organ Stab", organChord, triad(majorThird), organChord},
        {"Gospel Chord", organChord, seventh(majorThird, minorSeventh), organChord},
        {"Jazz Chord", organChord, seventh(minorThird, minorSeventh), organChord},
        {"Power Stab", powerChord, {}},
        {"Power Fourth", powerChord, {{Timbre::vco2Pitch, interval(fourth)}}},
        {"Power Octave",
         powerChord,
         {{Timbre::vco2Octave, "4'"}, {Timbre::vco2Pitch, interval(0)}, {Timbre::drive, "50 %"}}},
    };
}
