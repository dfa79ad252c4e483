/*
 * Defines the lead recipes and the lead programs. Every recipe begins with leadBasics, then
 * applies its own oscillators, filter, envelopes and effects. Keys a recipe repeats, such as
 * bendDown in syncLead, voiceType in unisonLead or the wheel in fluteLead, are applied after the
 * shared ones. lead lists each program as a name, a recipe and the variations that design applies
 * after it.
 */
#include "CategoryPrograms.h"
#include "Recipes.h"
#include "SoundParameters.h"
#include "SoundShapes.h"

using namespace SoundShapes;

namespace Recipes
{
namespace
{
// What every lead shares: one voice, vibrato on the wheel, a whole tone of bend either way.
void leadBasics(ProgramBuilder& program)
{
    // Recipes and programs that need a wider bend set it after this call. syncLead, for example,
    // sets bendDown to 12.
    program.apply({{Timbre::voiceType, "MONO"},
                   {Common::ampVelocity, 30},
                   {Timbre::modWheel, "LFO INT"},
                   {Timbre::pedal, "CUTOFF"},
                   {Timbre::bendUp, 2},
                   {Timbre::bendDown, 2}});
    // The pitch LFO gets lfoFast and 0 here. squareLead and fluteLead later set Timbre::lfoInt
    // through lfoDepth, and fluteLead also sets lfoRate.
    program.apply(lfo("PITCH", lfoFast, 0));
}
} // namespace

void sawLead(ProgramBuilder& program)
{
    leadBasics(program);
    // Two saws with VCO2 given detune(7) at level 850. egInt 120 works with the mod envelope
    // applied below.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(7)},
                   {Timbre::vco2Level, 850},
                   {Timbre::cutoff, 620},
                   {Timbre::resonance, 180},
                   {Timbre::egInt, 120}});
    // Saw Lead answers this glide(140) with portamento 0 and portamentoMode Off, while Glide Lead
    // raises portamento to 420.
    program.apply(glide(140));
    program.apply(modEnvelope(0, 500, 600, 300));
    program.apply(ampEnvelope(2, 500, 960, 180));
    program.apply(delay(380, 300));
}

void squareLead(ProgramBuilder& program)
{
    leadBasics(program);
    // lfoInt lfoDepth(6) follows the 0 in leadBasics' lfo call. VCO2 is a square at 4' and level
    // 400.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco1Shape, 250},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Level, 400},
                   {Timbre::cutoff, 540},
                   {Timbre::resonance, 80},
                   {Timbre::egInt, 80},
                   {Timbre::lfoInt, lfoDepth(6)}});
    program.apply(ampEnvelope(6, 500, 900, 200));
}

void fluteLead(ProgramBuilder& program)
{
    // Breath is the noise of the multi engine under a soft triangle; vibrato comes in by itself.
    leadBasics(program);
    // The wheel moves from leadBasics' LFO INT to MULTI LEVEL, over the noise engine set just
    // below. Vibrato depth then rests on lfoInt and lfoRate alone.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Level, 120},
                   {Timbre::cutoff, 700},
                   {Timbre::resonance, 0},
                   {Timbre::lfoRate, 560},
                   {Timbre::lfoInt, lfoDepth(8)},
                   {Timbre::modWheel, "MULTI LEVEL"}});
    program.apply(multiEngine("NOISE", 0, "8'", 140));
    program.apply(ampEnvelope(90, 500, 940, 220));
    program.apply(reverb(480, 300));
}

void syncLead(ProgramBuilder& program)
{
    leadBasics(program);
    // ringSync SYNC ON with pitchEgTarget VCO2 lets the pitch EG move the synced oscillator.
    // bendDown 12 follows leadBasics' 2, so this recipe bends down twelve steps where the others
    // bend two.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::ringSync, "SYNC ON"},
                   {Timbre::vco1Level, 300},
                   {Timbre::vco2Level, 1000},
                   {Timbre::pitchEgTarget, "VCO2"},
                   {Timbre::pitchEg, 260},
                   {Timbre::cutoff, 760},
                   {Timbre::resonance, 120},
                   {Timbre::drive, "50 %"},
                   {Timbre::bendDown, 12}});
    program.apply(glide(60));
    program.apply(modEnvelope(0, 560, 200, 300));
    program.apply(ampEnvelope(0, 500, 950, 200));
}

void ringLead(ProgramBuilder& program)
{
    leadBasics(program);
    // VCO2 is a triangle at interval(700) against VCO1's square, with RING ON and crossMod 300.
    // Clang Lead raises these to 1100 and 600.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::vco2Pitch, interval(700)},
                   {Timbre::ringSync, "RING ON"},
                   {Timbre::crossMod, 300},
                   {Timbre::vco2Level, 900},
                   {Timbre::cutoff, 680},
                   {Timbre::resonance, 140},
                   {Timbre::egInt, 60}});
    program.apply(ampEnvelope(0, 560, 800, 240));
}

void unisonLead(ProgramBuilder& program)
{
    leadBasics(program);
    // voiceType UNISON is applied after leadBasics' MONO. Unison Lead raises voiceModeDepth from
    // 340 to 520, and Super Lead raises it to 700 with panWidth 500.
    program.apply({{Timbre::voiceType, "UNISON"},
                   {Timbre::voiceModeDepth, 340},
                   {Timbre::panWidth, 260},
                   {Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(5)},
                   {Timbre::vco2Level, 800},
                   {Timbre::cutoff, 700},
                   {Timbre::resonance, 100},
                   {Timbre::egInt, 60}});
    program.apply(glide(100));
    program.apply(ampEnvelope(0, 500, 960, 220));
    program.apply(modulationEffect(1, 260, 380));
}
} // namespace Recipes

std::vector<ProgramDesign> CategoryPrograms::lead()
{
    using namespace Recipes;
    // Names must be 1 to 12 allowed characters and unique across the whole preset, which fill
    // checks. Sync Square and Unison Lead take 11.
    return {
        {"Solo Lead", sawLead, {{Common::like, "@"}}},
        {"Saw Lead", sawLead, {{Timbre::portamento, 0}, {Common::portamentoMode, "Off"}}},
        {"Hot Lead", sawLead, {{Timbre::drive, "100%"}, {Timbre::resonance, 320}}},
        {"Glide Lead", sawLead, {{Timbre::portamento, 420}, {Timbre::bendUp, 12}, {Timbre::bendDown, 12}}},
        {"Mono Lead", sawLead, {{Timbre::vco2Level, 0}, {Timbre::cutoff, 500}}},
        {"Bright Lead", sawLead, {{Timbre::cutoff, 820}, {Timbre::keyTrack, "100%"}}},
        {"Sqr Lead", squareLead, {}},
        {"Reed Lead", squareLead, {{Timbre::vco1Shape, 720}, {Timbre::cutoff, 420}}},
        {"Chip Lead",
         squareLead,
         {{Timbre::vco2Level, 0}, {Timbre::cutoff, 1023}, {Timbre::ampRelease, 60}, {Timbre::bendUp, 12}}},
        {"Soft Lead", squareLead, {{Timbre::cutoff, 380}, {Timbre::ampAttack, 60}}},
        {"Hollow Lead", squareLead, {{Timbre::vco1Shape, 0}, {Timbre::vco2Wave, "TRI"}, {Timbre::vco2Octave, "8'"}}},
        {"Pulse Lead", squareLead, Settings{{Timbre::vco1Shape, 500}} + lfo("SHAPE", lfoMedium, 160)},
        {"Whistle", fluteLead, {{Timbre::vco1Octave, "4'"}, {Timbre::multiLevel, 60}}},
        {"Air Flute", fluteLead, {{Common::like, "@"}}},
        {"Breath Lead", fluteLead, {{Timbre::multiLevel, 320}, {Timbre::cutoff, 540}}},
        {"Ocarina", fluteLead, {{Timbre::vco2Level, 0}, {Timbre::multiNoise, 2}, {Timbre::ampAttack, 40}}},
        {"Sync Lead", syncLead, {}},
        {"Screamer", syncLead, {{Timbre::drive, "100%"}, {Timbre::resonance, 420}, {Timbre::pitchEg, 400}}},
        {"Tear Lead", syncLead, lfo("PITCH", lfoMedium, 40, "SAW")},
        {"Sync Rise", syncLead, {{Timbre::egAttack, 400}, {Timbre::egSustain, 600}}},
        {"Sync Square", syncLead, {{Timbre::vco1Wave, "SQR"}, {Timbre::vco2Wave, "SQR"}}},
        {"Ring Lead", ringLead, {}},
        {"Clang Lead", ringLead, {{Timbre::crossMod, 600}, {Timbre::vco2Pitch, interval(1100)}}},
        {"Talk Lead", ringLead, Settings{{Timbre::resonance, 500}} + lfo("CUTOFF", lfoMedium, 200)},
        {"Bell Lead", ringLead, Settings{{Timbre::ampSustain, 500}} + reverb(640, 420)},
        {"Fifth Lead", unisonLead, {{Timbre::vco2Pitch, interval(700)}}},
        {"Wide Lead", unisonLead, {}},
        {"Stack Lead", unisonLead, {{Timbre::vco2Octave, "4'"}}},
        {"Unison Lead", unisonLead, {{Timbre::voiceModeDepth, 520}}},
        {"Octave Lead", unisonLead, {{Timbre::vco2Octave, "16'"}, {Timbre::drive, "50 %"}}},
        {"Pure Fifth", unisonLead, {{Timbre::vco2Pitch, interval(700)}, {Common::scaleSet, "Pythagorean"}}},
        {"Super Lead", unisonLead, {{Timbre::voiceModeDepth, 700}, {Timbre::panWidth, 500}}},
    };
}
