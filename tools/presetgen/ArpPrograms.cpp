/*
 * Builds the arpeggio category. Each recipe starts from arpBasics and then applies its own
 * oscillator, filter, envelope, arpeggiator and effect settings through ProgramBuilder. Each entry
 * in arp() pairs a program name with one of the five recipes and a list of settings that sets it
 * apart from the others built on the same recipe. The list order is the order the preset uses.
 */
#include "CategoryPrograms.h"
#include "Recipes.h"
#include "SoundParameters.h"
#include "SoundShapes.h"

using namespace SoundShapes;

namespace
{
// What every arpeggio shares: the arpeggiator plays the main timbre, the wheel sets its gate time.
void arpBasics(ProgramBuilder& program)
{
    // Every recipe calls this first. A recipe that sets one of these parameters again, as arpSoft
    // does with the velocity, applies it afterwards.
    program.apply({{Common::arpTimbre, "MAIN"},
                   {Timbre::modWheel, "GATE TIME"},
                   {Timbre::pedal, "CUTOFF"},
                   {Common::ampVelocity, 50}});
}

void arpPluck(ProgramBuilder& program)
{
    // Two detuned oscillators, one saw and one square, go through a fairly closed, resonant filter
    // that the mod envelope opens on each note. The delay then repeats the plucks.
    arpBasics(program);
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Pitch, detune(6)},
                   {Timbre::vco2Level, 700},
                   {Timbre::cutoff, 380},
                   {Timbre::resonance, 260},
                   {Timbre::egInt, 260}});
    program.apply(modEnvelope(0, 260, 0, 140));
    program.apply(ampEnvelope(0, 380, 0, 220));
    program.apply(arpeggiator(1, 1, 0, 1240));
    program.apply(delay(380, 360));
}

void arpBass(ProgramBuilder& program)
{
    // One saw an octave down at 16', with VCO2 silenced by its zero level, so only VCO1 sounds.
    // The common level is raised for the bass register.
    arpBasics(program);
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco1Octave, "16'"},
                   {Timbre::vco2Level, 0},
                   {Timbre::cutoff, 260},
                   {Timbre::resonance, 420},
                   {Timbre::egInt, 300},
                   {Common::level, 108}});
    program.apply(modEnvelope(0, 240, 0, 100));
    program.apply(ampEnvelope(0, 300, 300, 100));
    program.apply(arpeggiator(1, 0, 1, 1220));
}

void arpBells(ProgramBuilder& program)
{
    arpBasics(program);
    // VCO2 sits 850 cents above VCO1, which is not a whole number of semitones, and ring
    // modulation multiplies the two. The result is a metallic tone rather than a chord. Full key
    // tracking keeps the filter's brightness the same up the keyboard.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Pitch, interval(850)},
                   {Timbre::ringSync, "RING ON"},
                   {Timbre::vco2Level, 800},
                   {Timbre::cutoff, 860},
                   {Timbre::keyTrack, "100%"}});
    program.apply(ampEnvelope(0, 500, 0, 500));
    program.apply(arpeggiator(1, 2, 4, 1000));
    program.apply(reverb(640, 440));
}

void arpMotion(ProgramBuilder& program)
{
    // The LFO follows the tempo, so the filter moves in time with the pattern.
    arpBasics(program);
    program.apply({{Timbre::vco1Wave, "SAW"},
                   {Timbre::vco2Wave, "SAW"},
                   {Timbre::vco2Pitch, detune(-7)},
                   {Timbre::vco2Level, 800},
                   {Timbre::cutoff, 320},
                   {Timbre::resonance, 360},
                   {Common::lfoBpmSync, "On"},
                   {Common::lfoKeySync, "On"}});
    // The sawtooth LFO on the cutoff is what makes the filter move. Because arpMotion enables BPM
    // sync, its rate follows the tempo.
    program.apply(lfo("CUTOFF", lfoMedium, 220, "SAW"));
    program.apply(ampEnvelope(0, 500, 700, 160));
    program.apply(arpeggiator(2, 1, 6, 1280));
}

void arpSoft(ProgramBuilder& program)
{
    arpBasics(program);
    // A soft triangle with a quiet, shaped square two octaves up at 4'. The lower velocity value
    // of 30 replaces the 50 from arpBasics.
    program.apply({{Timbre::vco1Wave, "TRI"},
                   {Timbre::vco2Wave, "SQR"},
                   {Timbre::vco2Octave, "4'"},
                   {Timbre::vco2Shape, 300},
                   {Timbre::vco2Level, 360},
                   {Timbre::cutoff, 460},
                   {Common::ampVelocity, 30}});
    program.apply(ampEnvelope(40, 600, 400, 600));
    program.apply(arpeggiator(1, 1, 7, 900));
    program.apply(delay(620, 560));
    program.apply(modulationEffect(1, 160, 500));
}
} // namespace

// Each entry is a name, a recipe and the settings that set this program apart. Several names reuse
// one recipe with only one or two settings changed.
std::vector<ProgramDesign> CategoryPrograms::arp()
{
    // A braced list is typed as Settings wherever it is joined with + to a helper's settings,
    // since a bare braced list cannot be an operand of +.
    return {
        {"Arp Pluck", arpPluck, {{Common::like, "@"}}},
        {"Arp Drops", arpPluck, {{Common::arpType, 3}, {Common::effectTime, 500}}},
        {"Arp Glass", arpPluck, {{Timbre::vco1Wave, "TRI"}, {Timbre::cutoff, 700}}},
        {"Arp Spark", arpPluck, {{Common::arpRange, 3}, {Timbre::vco1Octave, "4'"}}},
        {"Penta Arp", arpPluck, {{Common::scaleSet, "Minor Penta"}, {Common::arpType, 5}}},
        {"Arp Quick", arpPluck, {{Common::tempo, 1500}, {Timbre::ampDecay, 260}}},
        {"Arp Bass", arpBass, {}},
        {"Seq Bass", arpBass, {{Common::arpType, 2}, {Timbre::vco1Wave, "SQR"}}},
        {"Seq Pulse", arpBass, {{Timbre::vco1Wave, "SQR"}, {Timbre::vco1Shape, 500}, {Common::arpRange, 1}}},
        {"Acid Seq", arpBass, Settings{{Timbre::resonance, 800}, {Timbre::drive, "50 %"}} + glide(80)},
        {"Seq Octave", arpBass, {{Common::arpRange, 2}, {Common::tempo, 1300}}},
        {"Arp Bells", arpBells, {}},
        {"Arp Chime", arpBells, {{Timbre::vco1Octave, "4'"}, {Common::arpType, 8}}},
        {"Arp Box", arpBells, {{Timbre::vco1Octave, "2'"}, {Timbre::ringSync, "OFF"}}},
        {"Gamelan Arp", arpBells, {{Common::scaleSet, "Pelog"}, {Common::arpType, 9}}},
        {"Arp Motion", arpMotion, {{Common::like, "@"}}},
        {"Arp Saw", arpMotion, {{Timbre::lfoInt, lfoDepth(0)}, {Common::arpSwitch, 1}}},
        {"Seq Lead", arpMotion, {{Timbre::voiceType, "MONO"}, {Timbre::bendUp, 12}}},
        {"Gate Arp", arpMotion, {{Timbre::lfoWave, "SQR"}, {Timbre::lfoTarget, "CUTOFF"}, {Timbre::lfoRate, 640}}},
        {"Dorian Arp", arpMotion, {{Common::scaleSet, "Dorian"}, {Common::arpType, 11}}},
        {"Arp Random", arpMotion, {{Common::arpType, 15}, {Common::arpRange, 3}}},
        {"Arp Soft", arpSoft, {}},
        {"Arp Echo", arpSoft, delay(760, 640)},
        {"Arp Cloud", arpSoft, reverb(880, 600)},
        // Tuned to the first user scale tuning of the instrument.
        {"Arp Dream", arpSoft, {{Common::scaleSet, "UserScale1"}, {Common::arpType, 12}}},
        {"Arp Lullaby", arpSoft, {{Common::tempo, 720}, {Timbre::vco2Wave, "TRI"}}},
    };
}
