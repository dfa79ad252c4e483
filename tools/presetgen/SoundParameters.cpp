/*
 * Looks up, by name, the table rows that recipes use and keeps them in the static ids of Common
 * and Timbre. Each id is filled during dynamic initialization by a linear search of one section of
 * ProgramParameterTable, so the tables must be readable by then. Common rows come from section 0
 * and timbre rows from the main section; sub rows are derived later through Timbre::sub. A name
 * with no match still yields an id, with number -1, and the mistake shows only when a
 * ProgramBuilder setting uses it.
 */
#include "SoundParameters.h"

#include "data/program/ProgramParameterTable.h"

#include <cstring>

namespace
{
using solmira::data::ParameterId;
using solmira::data::ProgramParameterTable;

// The first row of the section with this name; number -1 (no row) when there is none.
ParameterId rowNamed(int sectionIndex, const char* name)
{
    // A missing section ends the loop before its first test, so every name looked up in it gets
    // number -1.
    const auto* section = ProgramParameterTable::findSection(sectionIndex);
    // strcmp needs an exact match, case and punctuation included; when several rows share a name,
    // the first one is returned.
    for (int number = 0; section != nullptr && number < section->rowCount; ++number)
        if (std::strcmp(section->rows[number].name, name) == 0)
            return {sectionIndex, number};
    // Keeps the section index so that describe() can still print which section was searched.
    return {sectionIndex, -1};
}

ParameterId common(const char* name)
{
    // Section 0 holds the common rows; no named constant is given for it.
    return rowNamed(0, name);
}

ParameterId timbre(const char* name)
{
    // Only the main timbre is searched; the same row number in Timbre::subSection is the sub row.
    return rowNamed(Timbre::mainSection, name);
}
} // namespace

const ParameterId Common::firstNameCharacter = common("Program Name 1");
const ParameterId Common::octave = common("Octave");
const ParameterId Common::subOnFetch = common("SubOnPGMFetch");
const ParameterId Common::timbreEdit = common("Timb Edit");
const ParameterId Common::timbreType = common("Timb Type");
const ParameterId Common::mainSubBalance = common("MainSubBalance");
const ParameterId Common::splitKey = common("Split Key");
const ParameterId Common::tempo = common("Tempo");
const ParameterId Common::arpTimbre = common("ARP Timbre");
const ParameterId Common::category = common("Category");
const ParameterId Common::lfoBpmSync = common("LFO BPMSync");
const ParameterId Common::lfoKeySync = common("LFO KeySync");
const ParameterId Common::lfoVoiceSync = common("LFO VoiceSync");
const ParameterId Common::ampVelocity = common("Amp Velocity");
const ParameterId Common::portamentoMode = common("PortamentoMode");
const ParameterId Common::level = common("Program Level");
const ParameterId Common::modFxType = common("ModFx Type");
const ParameterId Common::modFxSpeed = common("ModFx Speed");
const ParameterId Common::modFxDepth = common("ModFx Depth");
const ParameterId Common::effectType = common("EffectType");
const ParameterId Common::effectTime = common("EffectTime");
const ParameterId Common::feedback = common("FeedBack");
const ParameterId Common::modEffect = common("Mod Effect");
const ParameterId Common::delayReverb = common("Delay/Reverb");
const ParameterId Common::arpSwitch = common("ARRPG SW");
const ParameterId Common::arpRange = common("ARRPG Range");
const ParameterId Common::arpType = common("ARRPG Type");
// Four rows share the name "Like"; the like mark shows when any of them is set.
const ParameterId Common::like = ProgramParameterTable::firstLike;
// Like the like row, this id comes from a table constant instead of a name search.
const ParameterId Common::scaleSet = ProgramParameterTable::scaleSet;

// Each Timbre id below needs a main-section row with exactly this name. On a mismatch the number
// stays -1 and every setting of the id becomes a problem line, such as "row (1, -1): no such row".
// Inside designSub the same id becomes "sub row (2, -1): no such row".
const ParameterId Timbre::portamento = timbre("Portamento");
const ParameterId Timbre::panWidth = timbre("Pan Width");
const ParameterId Timbre::voiceModeDepth = timbre("VoiceModeDepth");
const ParameterId Timbre::voiceType = timbre("Voice Type");
const ParameterId Timbre::vco1Wave = timbre("1Wave");
const ParameterId Timbre::vco1Octave = timbre("1Octave");
const ParameterId Timbre::vco1Pitch = timbre("1Pitch");
const ParameterId Timbre::vco1Shape = timbre("1Shape");
const ParameterId Timbre::pitchEgTarget = timbre("P.EG Target");
const ParameterId Timbre::pitchEg = timbre("Pitch EG");
const ParameterId Timbre::vco2Wave = timbre("2Wave");
const ParameterId Timbre::vco2Octave = timbre("2Octave");
const ParameterId Timbre::vco2Pitch = timbre("2Pitch");
const ParameterId Timbre::vco2Shape = timbre("2Shape");
const ParameterId Timbre::ringSync = timbre("Ring/Sync");
const ParameterId Timbre::crossMod = timbre("CrossModInt");
// Multi Type is chosen by text; SoundShapes::multiEngine then writes the type number into
// whichever of the three rows below fits the kind.
const ParameterId Timbre::multiType = timbre("Multi Type");
const ParameterId Timbre::multiOctave = timbre("Multi Octave");
const ParameterId Timbre::multiNoise = timbre("Multi Noise");
const ParameterId Timbre::multiVpm = timbre("Multi VPM");
const ParameterId Timbre::multiUser = timbre("Multi USER");
const ParameterId Timbre::multiShape = timbre("Multi Shape");
const ParameterId Timbre::multiShift = timbre("Multi Shift");
const ParameterId Timbre::vco1Level = timbre("VCO1 Level");
const ParameterId Timbre::vco2Level = timbre("VCO2 Level");
const ParameterId Timbre::multiLevel = timbre("MultiLevel");
const ParameterId Timbre::cutoff = timbre("Cutoff");
const ParameterId Timbre::resonance = timbre("Resonance");
const ParameterId Timbre::egInt = timbre("EG Int");
const ParameterId Timbre::drive = timbre("Drive");
const ParameterId Timbre::lowCut = timbre("LowCut");
const ParameterId Timbre::keyTrack = timbre("KetTrack");
const ParameterId Timbre::cutoffVelocity = timbre("CutoffVelocity");
const ParameterId Timbre::ampAttack = timbre("AmpEgAttack");
const ParameterId Timbre::ampDecay = timbre("AmpEgDecay");
const ParameterId Timbre::ampSustain = timbre("AmpEGSustain");
const ParameterId Timbre::ampRelease = timbre("AmpEGRelease");
const ParameterId Timbre::egAttack = timbre("EG Attack");
const ParameterId Timbre::egDecay = timbre("EG Decay");
const ParameterId Timbre::egSustain = timbre("EG Sustain");
const ParameterId Timbre::egRelease = timbre("EG Release");
const ParameterId Timbre::lfoWave = timbre("LFO Wave");
const ParameterId Timbre::lfoMode = timbre("LFO Mode");
const ParameterId Timbre::lfoRate = timbre("LFO Rate");
const ParameterId Timbre::lfoInt = timbre("LFO Int");
const ParameterId Timbre::lfoTarget = timbre("LFO Target");
const ParameterId Timbre::modWheel = timbre("Mod Wheel Assign");
const ParameterId Timbre::pedal = timbre("E.Pedal Assign");
const ParameterId Timbre::bendUp = timbre("Bend Range(+)");
const ParameterId Timbre::bendDown = timbre("Bend Range(-)");
const ParameterId Timbre::vpmPara1 = timbre("VPM para1");
const ParameterId Timbre::vpmPara2 = timbre("VPM para2");
const ParameterId Timbre::vpmPara3 = timbre("VPM para3");
const ParameterId Timbre::vpmPara4 = timbre("VPM para4");
const ParameterId Timbre::vpmPara5 = timbre("VPM para5");
const ParameterId Timbre::vpmPara6 = timbre("VPM para6");
const ParameterId Timbre::userPara1 = timbre("USER para1");
const ParameterId Timbre::userPara2 = timbre("USER para2");
const ParameterId Timbre::userPara3 = timbre("USER para3");
