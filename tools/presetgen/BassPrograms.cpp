/*
 * Builds the bass category: six recipes in namespace Recipes, each beginning with the shared
 * single-voice basics and then adding its own oscillators, filter and envelopes. bass() lists the
 * programs, each as a name, one recipe and a short list of settings that tells it from its
 * siblings, in preset order. Unlike bassBasics, which stays in an anonymous namespace and is local
 * to this file, the recipes have external linkage, so other files can name them.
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
// What every bass shares: one voice, a heavier level, the wheel on the filter.
void bassBasics(ProgramBuilder& program)
{
    // Every recipe calls this first, so its own settings come after these. growlBass, for example,
    // applies UNISON after the MONO set here.
    program.apply({{Timbre::voiceType, "MONO"},
                   {Common::level, 110},
                   {Common::ampVelocity, 40},
                   {Timbre::modWheel, "CUTOFF"},
                   {Timbre::pedal, "RESONANCE"}});
}
} // namespace

void subBass(ProgramBuilder& program)
{
    bassBasics(program);
    // A triangle and a square, both at 16', under a low cutoff with little resonance and envelope.
    // The result is mostly fundamental. Half key tracking lets higher notes open the filter a
    // little.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Octave, "16'"},
                   {Timbre::vco2Level, 300},
                   {Timbre::cutoff, 240},
                   {Timbre::resonance, 60},
                   {Timbre::egInt, 60},
                   {Timbre::keyTrack, "50 %"}});
    program.apply(modEnvelope(0, 300, 200, 60));
    program.apply(ampEnvelope(0, 400, 960, 80));
}

void pluckBass(ProgramBuilder& program)
{
    bassBasics(program);
    // A saw at 16' with a shaped square, under a closed filter that a strong mod envelope opens
    // briefly. The cutoff also follows velocity, so harder playing gives a brighter pluck.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Shape, 200},
                   {Timbre::vco2Level, 600},
                   {Timbre::cutoff, 180},
                   {Timbre::resonance, 320},
                   {Timbre::egInt, 280},
                   {Timbre::keyTrack, "50 %"},
                   {Timbre::cutoffVelocity, 50},
                   {Common::ampVelocity, 60}});
    program.apply(modEnvelope(0, 340, 0, 120));
    program.apply(ampEnvelope(0, 460, 560, 70));
}

void acidBass(ProgramBuilder& program)
{
    // Little cutoff, much resonance and envelope: the filter does the talking; notes slide.
    bassBasics(program);
    // VCO2's level of 0 leaves one saw. The low cutoff of 120 against resonance of 760 and
    // envelope amount of 360 makes the envelope sweep the main feature of the sound.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Level, 0},
                   {Timbre::cutoff, 120},
                   {Timbre::resonance, 760},
                   {Timbre::egInt, 360},
                   {Timbre::drive, "50 %"},
                   {Timbre::cutoffVelocity, 80}});
    // Glide makes consecutive notes slide, as the comment above describes.
    program.apply(glide(160));
    program.apply(modEnvelope(0, 280, 60, 100));
    program.apply(ampEnvelope(0, 500, 880, 50));
}

void growlBass(ProgramBuilder& program)
{
    bassBasics(program);
    // The unison setting is applied after the MONO from bassBasics. Two detuned saws at 16', cross
    // modulation and full drive thicken the tone, and a medium LFO on the cutoff keeps it moving.
    program.apply({{Timbre::voiceType, "UNISON"},
                   {Timbre::voiceModeDepth, 260},
                   {Timbre::vco1Wave, "SAW"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Octave, "16'"},
                   {Timbre::vco2Pitch, detune(8)},
                   {Timbre::vco2Level, 900},
                   {Timbre::crossMod, 220},
                   {Timbre::drive, "100%"},
                   {Timbre::cutoff, 300},
                   {Timbre::resonance, 280},
                   {Timbre::egInt, 180}});
    program.apply(lfo("CUTOFF", lfoMedium, 150));
    program.apply(modEnvelope(0, 500, 300, 100));
    program.apply(ampEnvelope(0, 600, 900, 90));
}

void fmBass(ProgramBuilder& program)
{
    bassBasics(program);
    // VCO1 gives a plain triangle foundation and VCO2 is silenced. The multi engine in VPM mode,
    // with vpmPara1 and vpmPara3 set here, adds the FM part of the tone.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco1Level, 700},
                   {Timbre::vco2Level, 0},
                   {Timbre::cutoff, 420},
                   {Timbre::resonance, 40},
                   {Timbre::egInt, 120},
                   {Timbre::keyTrack, "100%"},
                   {Timbre::vpmPara1, 110},
                   {Timbre::vpmPara3, 60},
                   {Common::ampVelocity, 70}});
    program.apply(multiEngine("VPM", 2, "8'", 800));
    program.apply(modEnvelope(0, 260, 0, 80));
    program.apply(ampEnvelope(0, 520, 400, 60));
}

void syncBass(ProgramBuilder& program)
{
    bassBasics(program);
    // VCO2 is hard synced to VCO1. The pitch envelope on VCO2 therefore sweeps its timbre at each
    // note while the pitch stays locked to VCO1.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::ringSync, "SYNC ON"},
                   {Timbre::vco2Level, 900},
                   {Timbre::pitchEgTarget, "VCO2"},
                   {Timbre::pitchEg, 160},
                   {Timbre::cutoff, 340},
                   {Timbre::resonance, 200},
                   {Timbre::egInt, 200}});
    program.apply(modEnvelope(0, 360, 100, 100));
    program.apply(ampEnvelope(0, 480, 820, 80));
}
} // namespace Recipes

// Every program here reuses one of the six recipes. The third field changes only what sets the
// program apart, such as a waveform, a filter value or an added delay, glide or LFO depth.
std::vector<ProgramDesign> CategoryPrograms::bass()
{
    using namespace Recipes;
    return {
        {"Deep Bass", subBass, {{Common::like, "@"}, {Timbre::vco2Level, 500}, {Timbre::cutoff, 300}}},
        {"Sub Floor", subBass, {}},
        {"Round Sub", subBass, {{Timbre::vco2Octave, "8'"}, {Timbre::vco2Level, 200}}},
        {"Dub Sub", subBass, Settings{{Timbre::ampRelease, 140}} + delay(420, 380)},
        {"Pure Sub", subBass, {{Timbre::vco2Level, 0}, {Timbre::cutoff, 160}}},
        {"Pluck Bass", pluckBass, {}},
        {"Rubber", pluckBass, Settings{{Timbre::resonance, 520}, {Timbre::egDecay, 420}} + glide(120)},
        {"Funk Bass", pluckBass, {{Timbre::vco1Wave, "SQR"}, {Timbre::vco1Shape, 400}, {Timbre::egDecay, 240}}},
        {"Pick Bass", pluckBass, {{Timbre::drive, "50 %"}, {Timbre::egInt, 340}}},
        {"Thumb Bass", pluckBass, {{Timbre::cutoff, 260}, {Timbre::egInt, 160}, {Timbre::ampDecay, 320}}},
        {"Short Bass", pluckBass, {{Timbre::ampDecay, 240}, {Timbre::ampSustain, 200}}},
        {"Acid Line", acidBass, {{Common::like, "@"}}},
        {"Squelch", acidBass, {{Timbre::resonance, 880}, {Timbre::egDecay, 200}}},
        {"Acid Square", acidBass, {{Timbre::vco1Wave, "SQR"}, {Timbre::vco1Shape, 300}}},
        {"Acid Glide", acidBass, {{Timbre::portamento, 300}}},
        {"Acid Drive", acidBass, {{Timbre::drive, "100%"}, {Timbre::cutoff, 90}}},
        {"Acid Echo", acidBass, Settings{{Timbre::egDecay, 340}} + delay(400, 300)},
        {"Growl Bass", growlBass, {}},
        {"Fat Bass", growlBass, {{Timbre::crossMod, 0}, {Timbre::lfoInt, lfoDepth(0)}}},
        {"Grind Bass", growlBass, {{Timbre::ringSync, "RING ON"}, {Timbre::vco2Octave, "8'"}}},
        {"Wobble Bass",
         growlBass,
         {{Common::lfoBpmSync, "On"}, {Common::tempo, 1400}, {Timbre::lfoRate, 520}, {Timbre::lfoInt, lfoDepth(260)}}},
        {"Dirty Bass", growlBass, {{Timbre::drive, "50 %"}, {Timbre::resonance, 400}}},
        {"Wide Bass", growlBass, {{Timbre::voiceModeDepth, 480}, {Timbre::panWidth, 300}}},
        {"FM Bass", fmBass, {}},
        {"Digi Bass", fmBass, {{Timbre::multiVpm, 5}}},
        {"Metal Bass", fmBass, {{Timbre::vpmPara1, 120}, {Timbre::vco2Level, 300}, {Timbre::crossMod, 200}}},
        {"Slap FM", fmBass, {{Timbre::ampDecay, 300}, {Timbre::ampSustain, 250}, {Timbre::cutoffVelocity, 90}}},
        {"Wood Bass", fmBass, {{Timbre::multiLevel, 500}, {Timbre::cutoff, 260}}},
        {"Sync Bass", syncBass, {}},
        {"Hard Bass", syncBass, {{Timbre::drive, "100%"}, {Timbre::pitchEg, 240}}},
        {"Buzz Bass", syncBass, {{Timbre::vco1Wave, "SAW"}, {Timbre::resonance, 300}}},
        {"Noise Bass", syncBass, multiEngine("NOISE", 1, "8'", 180) + Settings{{Timbre::lowCut, 1}}},
    };
}
