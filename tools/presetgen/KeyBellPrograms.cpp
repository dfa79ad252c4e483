/*
 * Defines the key and bell recipes and the programs built on them. Each recipe first applies
 * keyBasics and then its own oscillator, filter, envelope and effect settings to the
 * ProgramBuilder it receives. Some of those settings repeat a key that keyBasics already set, such
 * as ampVelocity, keyTrack or the wheel target, and are applied after it. keyBell then lists each
 * program as a name, one recipe and a small set of variations, which design applies after the
 * recipe.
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
// What every key shares: it answers the touch, the filter follows the keyboard.
void keyBasics(ProgramBuilder& program)
{
    // All five recipes here call this before their own apply, so their values for these same keys
    // come later.
    program.apply({{Common::ampVelocity, 90},
                   {Timbre::cutoffVelocity, 70},
                   {Timbre::keyTrack, "100%"},
                   {Timbre::modWheel, "MOD FX DEPTH"},
                   {Timbre::pedal, "A.EG RELEASE"}});
}
} // namespace

void electricPiano(ProgramBuilder& program)
{
    // A triangle body with a little VPM for the tine's attack.
    keyBasics(program);
    // With VCO2's level at 0, only VCO1's triangle sounds, alongside the multi engine that is set
    // to VPM just below.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Level, 0},
                   {Timbre::cutoff, 680},
                   {Timbre::vpmPara1, 70},
                   {Common::lfoKeySync, "On"}});
    program.apply(multiEngine("VPM", 0, "8'", 300));
    program.apply(ampEnvelope(0, 640, 180, 300));
    program.apply(modulationEffect(3, 420, 300));
}

void bells(ProgramBuilder& program)
{
    // Ring modulation against an unrelated pitch gives the inharmonic partials of a bell.
    keyBasics(program);
    // This ampVelocity of 70 is applied after keyBasics' 90 for the same key. Both oscillators
    // stay up, 600 and 900, with crossMod at 300 on top of the ring setting.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::vco2Pitch, interval(850)},
                   {Timbre::ringSync, "RING ON"},
                   {Timbre::crossMod, 300},
                   {Timbre::vco1Level, 600},
                   {Timbre::vco2Level, 900},
                   {Timbre::cutoff, 900},
                   {Common::ampVelocity, 70}});
    program.apply(ampEnvelope(0, 820, 0, 760));
    program.apply(reverb(700, 420));
}

void mallets(ProgramBuilder& program)
{
    keyBasics(program);
    // This ampVelocity of 80 follows keyBasics' 90, and both oscillators are triangles, with VCO2
    // at 4' and level 300.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "TRI"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Level, 300},
                   {Timbre::cutoff, 760},
                   {Timbre::vpmPara1, 50},
                   {Common::ampVelocity, 80}});
    program.apply(multiEngine("VPM", 4, "4'", 250));
    program.apply(ampEnvelope(0, 360, 0, 260));
}

void pluckKeys(ProgramBuilder& program)
{
    // A narrow pulse through a resonant filter that snaps shut: clavinet and harpsichord.
    keyBasics(program);
    // keyTrack "50 %" and cutoffVelocity 90 are applied after keyBasics' "100%" and 70. The
    // resonance of 300 and egInt of 260 work with the mod envelope below.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco1Shape, 700},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Level, 300},
                   {Timbre::cutoff, 420},
                   {Timbre::resonance, 300},
                   {Timbre::egInt, 260},
                   {Timbre::keyTrack, "50 %"},
                   {Timbre::cutoffVelocity, 90},
                   {Common::ampVelocity, 80}});
    program.apply(modEnvelope(0, 260, 0, 120));
    program.apply(ampEnvelope(0, 420, 200, 120));
}

void organ(ProgramBuilder& program)
{
    // Two square footages and a quick decay to a held level for the key click.
    keyBasics(program);
    // keyTrack "0 %" and ampVelocity 0 come after keyBasics' values, and the wheel moves from MOD
    // FX DEPTH to MOD FX SPEED.
    program.apply({{Timbre::vco1Wave, "SQR"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Level, 700},
                   {Timbre::cutoff, 640},
                   {Timbre::keyTrack, "0 %"},
                   {Common::ampVelocity, 0},
                   {Timbre::modWheel, "MOD FX SPEED"}});
    program.apply(ampEnvelope(0, 700, 880, 60));
    program.apply(modulationEffect(4, 700, 500));
}
} // namespace Recipes

// Each variation is applied after its recipe, so Mellow EP's cutoff of 460 comes after
// electricPiano's 680. An empty set, as in Bell Keys, Mallet or Clav Keys, leaves the recipe as it
// stands.
std::vector<ProgramDesign> CategoryPrograms::keyBell()
{
    using namespace Recipes;
    return {
        {"E.Piano", electricPiano, {{Common::like, "@"}}},
        {"Tine Piano", electricPiano, {{Timbre::multiLevel, 500}}},
        {"Mellow EP", electricPiano, {{Timbre::cutoff, 460}}},
        {"Bright EP", electricPiano, {{Timbre::cutoff, 880}, {Timbre::multiVpm, 2}}},
        {"Soft Keys", electricPiano, {{Timbre::ampDecay, 760}, {Timbre::ampSustain, 300}}},
        {"Suitcase", electricPiano, {{Common::modFxSpeed, 600}, {Common::modFxDepth, 600}}},
        {"Bell Keys", bells, {}},
        {"Glass Bell", bells, {{Timbre::vco1Wave, "TRI"}, {Timbre::crossMod, 500}}},
        {"Chime", bells, {{Timbre::vco1Octave, "4'"}, {Timbre::vco2Octave, "4'"}}},
        {"Temple Bell", bells, {{Common::scaleSet, "Pelog"}, {Common::like, "@"}}},
        {"Gamelan", bells, {{Common::scaleSet, "Slendro"}, {Timbre::ampDecay, 620}}},
        {"Tubular", bells, {{Timbre::ampDecay, 960}, {Timbre::vco2Pitch, interval(1000)}}},
        {"Cold Bell", bells, {{Timbre::cutoff, 620}, {Timbre::crossMod, 0}}},
        {"Mallet", mallets, {}},
        {"Vibes", mallets, Settings{{Timbre::ampDecay, 600}} + modulationEffect(3, 520, 400)},
        {"Wood Mallet", mallets, {{Timbre::cutoff, 520}, {Timbre::ampDecay, 240}}},
        {"Kalimba", mallets, {{Timbre::multiVpm, 5}, {Common::scaleSet, "Major Penta"}}},
        {"Marimba", mallets, {{Timbre::vco2Octave, "16'"}, {Timbre::vco2Level, 200}}},
        {"Clav Keys", pluckKeys, {}},
        {"Pluck Keys", pluckKeys, {{Timbre::vco1Wave, "SAW"}}},
        {"Harpsi", pluckKeys, {{Common::scaleSet, "Werckmeister"}, {Timbre::vco2Level, 600}, {Timbre::ampSustain, 0}}},
        {"Toy Piano", pluckKeys, {{Timbre::vco1Octave, "4'"}, {Timbre::vco1Wave, "TRI"}}},
        {"Music Box", pluckKeys,
         Settings{{Timbre::vco1Wave, "TRI"}, {Timbre::vco1Octave, "2'"}, {Timbre::ampDecay, 700}} + reverb(600, 400)},
        {"Dulcimer",
         pluckKeys,
         {{Timbre::vco2Wave, "TRI"}, {Timbre::crossMod, 120}, {Common::scaleSet, "Pythagorean"}}},
        {"Perc Organ", organ, {}},
        {"Organ Keys", organ, {{Timbre::ampSustain, 960}, {Timbre::ampDecay, 300}}},
        {"Drawbar", organ, {{Timbre::vco2Octave, "2'"}}},
        {"Reed Organ", organ, {{Timbre::vco1Wave, "SAW"}, {Timbre::cutoff, 440}}},
        {"Pipe Organ",
         organ,
         {{Timbre::vco1Octave, "16'"}, {Common::scaleSet, "kirnberger"}, {Timbre::ampRelease, 300}}},
        {"Tremolo Org", organ, lfo("CUTOFF", lfoFast, 60, "TRI")},
    };
}
