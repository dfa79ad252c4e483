/*
 * Defines the poly synth recipes and their programs. The recipes share no basics call. Each one
 * sets its own ampVelocity, wheel or pedal target, oscillators and filter in a single apply, then
 * adds envelope, LFO and modulation effect helpers. polySynth lists each program as a name, one
 * recipe and the variations that design applies after the recipe.
 */
#include "CategoryPrograms.h"
#include "Recipes.h"
#include "SoundParameters.h"
#include "SoundShapes.h"

using namespace SoundShapes;

namespace Recipes
{
void warmPoly(ProgramBuilder& program)
{
    // cutoffVelocity 30 and ampVelocity 50 keep the response to touch mild, and Soft Saws raises
    // cutoffVelocity to 60.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(6)},
                   {Timbre::vco1Level, 900},
                   {Timbre::vco2Level, 820},
                   {Timbre::cutoff, 430},
                   {Timbre::resonance, 120},
                   {Timbre::egInt, 160},
                   {Timbre::keyTrack, "50 %"},
                   {Timbre::cutoffVelocity, 30},
                   {Common::ampVelocity, 50},
                   {Timbre::modWheel, "CUTOFF"}});
    program.apply(modEnvelope(20, 520, 300, 380));
    program.apply(ampEnvelope(8, 600, 880, 330));
    program.apply(modulationEffect(1, 300, 420));
}

void brassPoly(ProgramBuilder& program)
{
    // A slow filter attack gives the swell of a brass section.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(4)},
                   {Timbre::vco2Level, 800},
                   {Timbre::cutoff, 260},
                   {Timbre::resonance, 80},
                   {Timbre::egInt, 300},
                   {Timbre::drive, "50 %"},
                   {Timbre::cutoffVelocity, 60},
                   {Common::ampVelocity, 60},
                   {Timbre::modWheel, "CUTOFF EG INT"},
                   {Timbre::pedal, "VOLUME"}});
    program.apply(modEnvelope(180, 420, 520, 300));
    program.apply(ampEnvelope(20, 500, 900, 260));
}

void pulsePoly(ProgramBuilder& program)
{
    // The two pulse shapes start apart, 300 and 600, and the SHAPE LFO below moves them. Hollow
    // sets both to 80.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco1Shape, 300},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Shape, 600},
                   {Timbre::vco2Pitch, detune(-5)},
                   {Timbre::vco2Level, 760},
                   {Timbre::cutoff, 520},
                   {Timbre::resonance, 150},
                   {Timbre::egInt, 120},
                   {Common::ampVelocity, 40},
                   {Timbre::modWheel, "LFO INT"}});
    program.apply(lfo("SHAPE", lfoSlow, 180));
    program.apply(modEnvelope(0, 460, 400, 300));
    program.apply(ampEnvelope(4, 520, 800, 300));
    program.apply(modulationEffect(2, 200, 500));
}

void syncPoly(ProgramBuilder& program)
{
    // The modulation envelope sweeps the synced VCO2, so every note opens with a bright edge.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::ringSync, "SYNC ON"},
                   {Timbre::vco1Level, 500},
                   {Timbre::vco2Level, 900},
                   {Timbre::pitchEgTarget, "VCO2"},
                   {Timbre::pitchEg, 220},
                   {Timbre::cutoff, 620},
                   {Timbre::resonance, 200},
                   {Timbre::egInt, 80},
                   {Common::ampVelocity, 50},
                   {Timbre::modWheel, "PITCH EG INT"}});
    program.apply(modEnvelope(0, 420, 120, 300));
    program.apply(ampEnvelope(4, 480, 760, 280));
}

void digitalPoly(ProgramBuilder& program)
{
    // With vco2Level at 0, VCO1's triangle plays with the VPM multi engine alone. Cold Poly turns
    // VCO1 into a square at 300, and Bit Poly switches the multi engine to USER.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco1Level, 700},
                   {Timbre::vco2Level, 0},
                   {Timbre::cutoff, 700},
                   {Timbre::resonance, 60},
                   {Timbre::egInt, 60},
                   {Timbre::keyTrack, "100%"},
                   {Timbre::vpmPara1, 90},
                   {Timbre::vpmPara2, 70},
                   {Common::ampVelocity, 70},
                   {Timbre::modWheel, "MULTI SHAPE"}});
    program.apply(multiEngine("VPM", 1, "8'", 700));
    program.apply(ampEnvelope(2, 560, 620, 320));
    program.apply(modulationEffect(3, 250, 350));
}

void softPoly(ProgramBuilder& program)
{
    // A triangle with a quiet 4' square, 400, and the lowest ampVelocity here, 30. The pedal is
    // set to VOLUME.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Shape, 200},
                   {Timbre::vco2Level, 400},
                   {Timbre::cutoff, 360},
                   {Timbre::resonance, 40},
                   {Timbre::egInt, 100},
                   {Common::ampVelocity, 30},
                   {Timbre::pedal, "VOLUME"}});
    program.apply(ampEnvelope(60, 600, 820, 420));
    program.apply(modulationEffect(1, 180, 380));
}
} // namespace Recipes

std::vector<ProgramDesign> CategoryPrograms::polySynth()
{
    using namespace Recipes;
    // Each recipe's first program adds either no settings or only Common::like, and the variants
    // after it change a few keys each.
    return {
        {"Warm Poly", warmPoly, {{Common::like, "@"}}},
        {"Amber Saws", warmPoly, {{Timbre::cutoff, 520}, {Timbre::resonance, 60}}},
        {"Velvet Poly", warmPoly, {{Timbre::cutoff, 340}, {Timbre::ampAttack, 90}, {Timbre::ampRelease, 460}}},
        {"Soft Saws", warmPoly, {{Timbre::vco2Pitch, detune(10)}, {Timbre::cutoffVelocity, 60}}},
        {"Round Poly", warmPoly, {{Timbre::vco2Wave, "TRI"}, {Timbre::cutoff, 380}}},
        {"Dusty Poly", warmPoly, {{Timbre::drive, "50 %"}, {Timbre::lowCut, 1}, {Common::modFxDepth, 600}}},
        {"Brass Poly", brassPoly, {{Common::like, "@"}}},
        {"Horn Stack", brassPoly, {{Timbre::vco2Octave, "4'"}, {Timbre::vco2Level, 500}}},
        {"Bright Brass", brassPoly, {{Timbre::cutoff, 360}, {Timbre::egInt, 360}, {Timbre::resonance, 140}}},
        {"Fanfare", brassPoly, Settings{{Timbre::egAttack, 80}} + reverb(520, 400)},
        {"Low Brass", brassPoly, {{Timbre::vco1Octave, "16'"}, {Timbre::cutoff, 200}}},
        {"Brass Swell", brassPoly, {{Timbre::ampAttack, 220}, {Timbre::egAttack, 420}}},
        {"Pulse Poly", pulsePoly, {}},
        {"Hollow", pulsePoly, {{Timbre::vco1Shape, 80}, {Timbre::vco2Shape, 80}, {Timbre::vco2Octave, "4'"}}},
        {"PWM Drift", pulsePoly, {{Timbre::lfoInt, lfoDepth(300)}, {Timbre::lfoRate, 90}}},
        {"Square Glow", pulsePoly, {{Timbre::cutoff, 380}, {Timbre::resonance, 260}}},
        {"Reed Poly", pulsePoly, {{Timbre::vco1Shape, 780}, {Timbre::cutoff, 460}, {Timbre::ampAttack, 40}}},
        {"Sync Poly", syncPoly, {}},
        {"Sync Sweep", syncPoly, {{Timbre::egDecay, 800}, {Timbre::pitchEg, 320}}},
        {"Glass Poly", syncPoly, {{Timbre::vco1Wave, "TRI"}, {Timbre::cutoff, 800}}},
        {"Metal Poly", syncPoly, {{Timbre::crossMod, 300}, {Timbre::resonance, 320}}},
        {"Edge Poly", syncPoly, {{Timbre::drive, "100%"}, {Timbre::cutoff, 540}}},
        {"Digi Poly", digitalPoly, {}},
        {"FM Poly", digitalPoly, {{Timbre::multiVpm, 3}, {Timbre::vpmPara1, 80}}},
        {"Crystal Poly", digitalPoly, {{Timbre::multiOctave, "4'"}, {Timbre::ampRelease, 520}}},
        {"Tin Poly", digitalPoly, {{Timbre::vpmPara2, 120}, {Timbre::keyTrack, "50 %"}}},
        {"Cold Poly", digitalPoly, {{Timbre::vco1Wave, "SQR"}, {Timbre::vco1Level, 300}}},
        // The multi engine plays user oscillator slot 1 over the triangle.
        {"Bit Poly", digitalPoly, {{Timbre::multiType, "USER"}, {Timbre::multiUser, 0}, {Timbre::userPara1, 64}}},
        {"Mellow", softPoly, {}},
        {"Soft Poly", softPoly, {{Timbre::vco2Wave, "TRI"}, {Timbre::cutoff, 300}}},
        {"Felt Poly", softPoly, {{Timbre::ampDecay, 400}, {Timbre::ampSustain, 600}, {Timbre::lowCut, 1}}},
        // Tuned to the first user octave tuning of the instrument.
        {"Tuned Poly", softPoly, {{Common::scaleSet, "UserOctave1"}, {Timbre::vco2Octave, "8'"}}},
    };
}
