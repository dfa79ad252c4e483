/*
 * Defines the pad and string recipes and their programs. Each recipe starts with padBasics, which
 * sets soft velocity, level 100, the wheel and pedal targets, and a slow pitch LFO. The recipe
 * then applies its own oscillators, filter, envelopes, modulation effect and reverb or delay. Keys
 * a recipe repeats, such as ampVelocity in strings or the LFO target in shapePad and sweepPad,
 * come after the shared ones. padStrings lists each program as a name, a recipe and the variations
 * that design applies after it.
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
// What every pad shares: soft velocity, a slow drift of pitch, the pedal on the volume.
void padBasics(ProgramBuilder& program)
{
    // An ampVelocity of 20 is the lowest shared value, and strings applies 40 after it.
    program.apply(
        {{Common::ampVelocity, 20}, {Common::level, 100}, {Timbre::modWheel, "CUTOFF"}, {Timbre::pedal, "VOLUME"}});
    // padBasics passes lfoSlow and 4, and Drift Pad passes 12 in place of the 4. strings, choirPad
    // and darkPad set lfoRate or lfoInt afterwards.
    program.apply(lfo("PITCH", lfoSlow, 4));
}
} // namespace

void warmPad(ProgramBuilder& program)
{
    padBasics(program);
    // Among the recipes' own VCO2 detunes, detune(9) is the widest: strings 5, sweepPad -6,
    // choirPad 8. Velvet Pad takes it to 14.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(9)},
                   {Timbre::vco2Level, 880},
                   {Timbre::cutoff, 360},
                   {Timbre::resonance, 60},
                   {Timbre::egInt, 80},
                   {Timbre::panWidth, 200}});
    program.apply(modEnvelope(400, 700, 600, 700));
    program.apply(ampEnvelope(520, 700, 900, 720));
    program.apply(modulationEffect(1, 220, 560));
    program.apply(reverb(640, 420));
}

void strings(ProgramBuilder& program)
{
    padBasics(program);
    // ampVelocity 40 comes after padBasics' 20. lfoRate 560 and lfoInt lfoDepth(5) are set on the
    // LFO that padBasics aimed at pitch.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(5)},
                   {Timbre::vco2Level, 760},
                   {Timbre::cutoff, 560},
                   {Timbre::egInt, 40},
                   {Timbre::keyTrack, "50 %"},
                   {Timbre::lowCut, 1},
                   {Common::ampVelocity, 40},
                   {Timbre::lfoRate, 560},
                   {Timbre::lfoInt, lfoDepth(5)}});
    program.apply(ampEnvelope(380, 600, 960, 560));
    program.apply(modulationEffect(2, 160, 640));
    program.apply(reverb(520, 340));
}

void shapePad(ProgramBuilder& program)
{
    // The LFO moves both waves' shapes, so the pad keeps changing colour while it holds.
    padBasics(program);
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco1Shape, 400},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Shape, 500},
                   {Timbre::vco2Level, 600},
                   {Timbre::cutoff, 620},
                   {Timbre::resonance, 140}});
    // The SHAPE target is applied after padBasics' PITCH, on the same lfo helper.
    program.apply(lfo("SHAPE", lfoSlow, 200));
    program.apply(ampEnvelope(460, 800, 820, 760));
    program.apply(modulationEffect(3, 120, 500));
    program.apply(reverb(700, 500));
}

void sweepPad(ProgramBuilder& program)
{
    padBasics(program);
    // VCO2 is a square detuned downward with detune(-6). A cutoff of 200 with resonance 420 leaves
    // room for the CUTOFF LFO and the mod envelope to move the filter.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Pitch, detune(-6)},
                   {Timbre::vco2Level, 800},
                   {Timbre::cutoff, 200},
                   {Timbre::resonance, 420},
                   {Timbre::egInt, 260}});
    // The CUTOFF target comes after padBasics' PITCH. Tide Pad later sets lfoRate 80 and lfoInt
    // lfoDepth(200).
    program.apply(lfo("CUTOFF", lfoSlow, 120));
    program.apply(modEnvelope(700, 900, 400, 800));
    program.apply(ampEnvelope(420, 800, 900, 800));
    program.apply(modulationEffect(4, 100, 700));
}

void choirPad(ProgramBuilder& program)
{
    // A resonant, key-tracked filter over the VPM engine stands in for a formant.
    padBasics(program);
    // The resonance of 260 with keyTrack "50 %" sits under the VPM engine set below, and Vox Pad
    // raises the resonance to 480.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::vco2Pitch, detune(8)},
                   {Timbre::vco2Level, 700},
                   {Timbre::cutoff, 480},
                   {Timbre::resonance, 260},
                   {Timbre::keyTrack, "50 %"},
                   {Timbre::vpmPara2, 40},
                   {Timbre::lfoRate, 500},
                   {Timbre::lfoInt, lfoDepth(5)}});
    program.apply(multiEngine("VPM", 6, "8'", 500));
    program.apply(ampEnvelope(500, 700, 900, 700));
    program.apply(modulationEffect(2, 140, 600));
    program.apply(reverb(800, 500));
}

void darkPad(ProgramBuilder& program)
{
    padBasics(program);
    // At 180, darkPad has the lowest cutoff of the six recipes here, and Abyss Pad lowers it to
    // 120. VCO1 sits at 16'.
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Shape, 300},
                   {Timbre::vco2Level, 700},
                   {Timbre::cutoff, 180},
                   {Timbre::resonance, 160},
                   {Timbre::egInt, 40},
                   {Timbre::lfoInt, lfoDepth(3)}});
    program.apply(ampEnvelope(640, 900, 900, 960));
    program.apply(modulationEffect(1, 80, 700));
    // darkPad ends on a delay rather than reverb, and Space Pad adds reverb(1000, 700) to it.
    program.apply(delay(800, 700));
}
} // namespace Recipes

std::vector<ProgramDesign> CategoryPrograms::padStrings()
{
    using namespace Recipes;
    // Motion Pad and Tide Pad pass 300 and 200 to lfoDepth, far above the recipes' own 3 to 5.
    return {
        {"Warm Pad", warmPad, {{Common::like, "@"}}},
        {"Dusk Pad", warmPad, {{Timbre::cutoff, 280}}},
        {"Soft Pad", warmPad, {{Timbre::vco2Wave, "TRI"}}},
        {"Cloud Pad", warmPad, Settings{{Timbre::ampAttack, 700}} + reverb(900, 560)},
        {"Velvet Pad", warmPad, {{Timbre::vco2Pitch, detune(14)}}},
        {"Amber Pad", warmPad, {{Timbre::drive, "50 %"}, {Timbre::cutoff, 320}}},
        {"Slow Str", strings, {{Timbre::ampAttack, 600}}},
        {"Silk Str", strings, {{Common::like, "@"}}},
        {"Wide Str", strings, {{Timbre::panWidth, 400}}},
        {"Soft Str", strings, {{Timbre::cutoff, 420}}},
        {"Str Section", strings, {{Timbre::vco2Octave, "16'"}, {Timbre::vco2Level, 500}}},
        {"Chamber Str", strings, {{Timbre::vco2Level, 300}, {Timbre::cutoff, 620}, {Common::scaleSet, "Werckmeister"}}},
        {"Dark Str", strings, {{Timbre::cutoff, 300}, {Timbre::keyTrack, "100%"}}},
        {"Glass Pad", shapePad, {}},
        {"Motion Pad", shapePad, {{Timbre::lfoRate, 300}, {Timbre::lfoInt, lfoDepth(300)}}},
        {"Shimmer Pad", shapePad, Settings{{Timbre::vco2Octave, "2'"}} + reverb(960, 640)},
        {"Hollow Pad", shapePad, {{Timbre::vco1Shape, 100}, {Timbre::lfoWave, "SAW"}}},
        {"Pure Pad", shapePad, {{Common::scaleSet, "Pure Major"}, {Timbre::vco2Octave, "8'"}}},
        {"Sweep Pad", sweepPad, {}},
        {"Tide Pad", sweepPad, {{Timbre::lfoRate, 80}, {Timbre::lfoInt, lfoDepth(200)}}},
        {"Drift Pad", sweepPad, lfo("PITCH", lfoSlow, 12)},
        {"Phase Pad", sweepPad, {{Common::modFxType, 0}, {Common::modFxSpeed, 300}}},
        {"Rise Pad", sweepPad, {{Timbre::egAttack, 950}, {Timbre::egInt, 400}}},
        {"Choir Pad", choirPad, {}},
        {"Air Pad", choirPad, multiEngine("NOISE", 1, "8'", 300)},
        {"Vox Pad", choirPad, {{Timbre::resonance, 480}, {Timbre::multiVpm, 7}}},
        {"Breath Pad", choirPad, multiEngine("NOISE", 0, "4'", 220) + Settings{{Timbre::cutoff, 380}}},
        {"Pure Choir", choirPad, {{Common::scaleSet, "Pure Major"}}},
        {"Dark Pad", darkPad, {}},
        {"Space Pad", darkPad, Settings{{Timbre::cutoff, 260}} + reverb(1000, 700)},
        {"Night Pad", darkPad, {{Common::scaleSet, "Pure Minor"}, {Timbre::vco2Wave, "TRI"}}},
        {"Abyss Pad", darkPad, {{Timbre::cutoff, 120}, {Timbre::vco2Octave, "16'"}}},
    };
}
