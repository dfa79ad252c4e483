/*
 * Lists the combination programs, each joining a main recipe and a sub recipe through a split,
 * layer or crossfade setup. Each entry holds a name, the main timbre's recipe, the combination
 * settings and, last, the sub timbre's recipe. The three local helpers build only the settings
 * that tell the two timbres how to share the keyboard. Settings such as delay, reverb or an
 * arpeggiator are joined to the helper's settings with +.
 */
#include "CategoryPrograms.h"
#include "Recipes.h"
#include "SoundParameters.h"
#include "SoundShapes.h"

using namespace SoundShapes;

namespace
{
// The keyboard split at a note: the sub timbre plays the lower part.
Settings split(const char* note)
{
    // The note is passed as text, such as "C 3" or "B 2", exactly as the list below gives it.
    return {{Common::timbreType, "SPLIT"}, {Common::splitKey, note}, {Common::timbreEdit, "(+)"}};
}

// Both timbres on every key; balance 0 is the main timbre alone, 1023 the sub alone.
Settings layer(int balance)
{
    return {{Common::timbreType, "LAYER"}, {Common::mainSubBalance, balance}, {Common::timbreEdit, "(+)"}};
}

// Both timbres in the crossfade type, mixed by the balance.
Settings crossfade(int balance)
{
    return {{Common::timbreType, "XFADE"}, {Common::mainSubBalance, balance}, {Common::timbreEdit, "(+)"}};
}
} // namespace

// Entries keep their order as consecutive slots in the preset. For every four-field entry, design
// hands the last field to designSub and turns subOnFetch on.
std::vector<ProgramDesign> CategoryPrograms::combination()
{
    using namespace Recipes;
    return {
        {"Bass+Lead", sawLead, split("C 3") + Settings{{Common::like, "@"}}, pluckBass},
        {"Bass+Piano", electricPiano, split("B 2"), subBass},
        {"Split Keys", pluckKeys, split("C 3") + delay(360, 300), fmBass},
        {"Bass+Pad", warmPad, split("E 2"), subBass},
        {"Split Lead", syncLead, split("C 3"), growlBass},
        {"Bass+Brass", brassPoly, split("F 2"), pluckBass},
        {"Split Organ", organ, split("C 3"), subBass},
        {"Acid+Str", strings, split("G 2") + delay(400, 300), acidBass},
        {"Layer Pad", warmPad, layer(512), shapePad},
        {"Pad+Bell", warmPad, layer(420) + reverb(800, 500), bells},
        {"Keys+Str", electricPiano, layer(380) + reverb(560, 360), strings},
        {"Str+Choir", strings, layer(512), choirPad},
        {"Layer Horn", brassPoly, layer(440), strings},
        {"Layer Poly", warmPoly, layer(512), pulsePoly},
        {"Duo Lead", sawLead, layer(480), squareLead},
        {"Bell+Sweep", bells, layer(560) + modulationEffect(4, 100, 600), sweepPad},
        {"Arp+Pad", pluckKeys, layer(460) + arpeggiator(1, 1, 2, 1180) + Settings{{Common::arpTimbre, "MAIN"}},
         darkPad},
        {"Flute+Str", fluteLead, layer(520), strings},
        {"Organ+Perc", organ, layer(400), mallets},
        {"Xfade Pad", warmPad, crossfade(512), shapePad},
        {"Xfade Keys", electricPiano, crossfade(512), bells},
        {"Xfade Str", strings, crossfade(600), sweepPad},
        {"Xfade Brass", brassPoly, crossfade(400), softPoly},
        {"Xfade Choir", choirPad, crossfade(512) + reverb(900, 600), darkPad},
        {"Xfade Poly", syncPoly, crossfade(300), digitalPoly},
        {"Xfade Lead", unisonLead, crossfade(512), ringLead},
    };
}
