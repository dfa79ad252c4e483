#pragma once

#include "ProgramBuilder.h"

/** The timbre recipes that give each kind of sound its character. Each sets the main timbre (the
    sub timbre while ProgramBuilder::designSub runs it) and the common rows its sound needs, so
    that the combinations can pair recipes of other categories.
*/
namespace Recipes
{
// Polyphonic synthesizers: every voice free, filter envelopes, the modulation effect.
void warmPoly(ProgramBuilder& program);
void brassPoly(ProgramBuilder& program);
void pulsePoly(ProgramBuilder& program);
void syncPoly(ProgramBuilder& program);
void digitalPoly(ProgramBuilder& program);
void softPoly(ProgramBuilder& program);

// Basses: 8' and 16' oscillators, one voice, short envelopes, a low resonant filter.
void subBass(ProgramBuilder& program);
void pluckBass(ProgramBuilder& program);
void acidBass(ProgramBuilder& program);
void growlBass(ProgramBuilder& program);
void fmBass(ProgramBuilder& program);
void syncBass(ProgramBuilder& program);

// Leads: one voice, bend ranges, glide where it suits.
void sawLead(ProgramBuilder& program);
void squareLead(ProgramBuilder& program);
void fluteLead(ProgramBuilder& program);
void syncLead(ProgramBuilder& program);
void ringLead(ProgramBuilder& program);
void unisonLead(ProgramBuilder& program);

// Pads and strings: slow attack, long release, moving oscillators, the modulation effect.
void warmPad(ProgramBuilder& program);
void strings(ProgramBuilder& program);
void shapePad(ProgramBuilder& program);
void sweepPad(ProgramBuilder& program);
void choirPad(ProgramBuilder& program);
void darkPad(ProgramBuilder& program);

// Keys and bells: fast attack, decaying sustain, key tracking, ring and cross modulation.
void electricPiano(ProgramBuilder& program);
void bells(ProgramBuilder& program);
void mallets(ProgramBuilder& program);
void pluckKeys(ProgramBuilder& program);
void organ(ProgramBuilder& program);
} // namespace Recipes
