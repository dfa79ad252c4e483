/*
 * Builds the value trees that describe each readable content kind, as juce::var objects made by
 * the object helper. A library reuses the single-file builders, so each of its scale entries is
 * the scaleTuning tree with a number added. Every slot number in a tree is the zero-based index
 * plus one.
 */
#include "FileDescription.h"

#include "data/library/LiveSetEntryTexts.h"
#include "data/program/ProgramListTexts.h"
#include "data/tuning/TuningNoteText.h"
#include "data/user/UserUnitHeader.h"
#include "data/user/UserUnitKind.h"

namespace solmira::cli
{
namespace
{
using data::LiveSetData;

// Wraps the name/value pairs in a new DynamicObject, which the returned var holds by reference
// count. A repeated name keeps its last value.
juce::var object(std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* result = new juce::DynamicObject();
    for (const auto& [name, value] : properties)
        result->setProperty(name, value);
    return juce::var(result);
}

juce::var programRow(const data::ProgramData& program, int slot)
{
    // The texts come from ProgramListTexts::of for this slot; number turns slot 0 into 1.
    const auto texts = data::ProgramListTexts::of(program, slot);
    return object({{"number", slot + 1},
                   {"name", texts.name},
                   {"category", texts.category},
                   {"like", texts.like},
                   {"timbre", texts.timbre},
                   {"vco1", texts.vco1},
                   {"vco2", texts.vco2},
                   {"multi", texts.multi},
                   {"microtuning", texts.microtuning}});
}

// Makes one object per key from 0 to numNotes - 1, holding the key's text, the text of the note
// that key is tuned to, and its cent value. trimEnd strips trailing whitespace from both texts.
template <class Tuning> juce::var notesOf(const Tuning& tuning, juce::String (*noteText)(int))
{
    juce::Array<juce::var> notes;
    for (int key = 0; key < Tuning::numNotes; ++key)
        notes.add(object({{"key", noteText(key).trimEnd()},
                          {"note", noteText(tuning.noteOf(key)).trimEnd()},
                          {"cent", tuning.centOf(key)}}));
    return notes;
}

// Any kind value other than the four listed prints as "unknown".
const char* unitKindName(int kind)
{
    switch (kind)
    {
    case data::UserUnitKind::modulationEffect:
        return "modulation effect";
    case data::UserUnitKind::delayEffect:
        return "delay effect";
    case data::UserUnitKind::reverbEffect:
        return "reverb effect";
    case data::UserUnitKind::oscillator:
        return "oscillator";
    default:
        return "unknown";
    }
}
} // namespace

juce::var FileDescription::library(const data::LibraryData& library)
{
    juce::Array<juce::var> programs;
    for (int slot = 0; slot < data::LibraryData::programCount; ++slot)
        programs.add(programRow(library.program(slot), slot));

    juce::Array<juce::var> liveSets;
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
    {
        juce::Array<juce::var> entries;
        for (int index = 0; index < LiveSetData::entriesPerLiveSet; ++index)
        {
            const auto program = data::LiveSetEntryTexts::programOf(library.liveSets().entry(set, index));
            // An entry with no program becomes a void var instead of a number; an entry holding
            // program index 9 shows as 10.
            entries.add(program ? juce::var(*program + 1) : juce::var());
        }
        // Live sets are named by letter from their index: set 0 is "A", set 2 is "C".
        liveSets.add(object({{"liveSet", juce::String::charToString(static_cast<juce::juce_wchar>('A' + set))},
                             {"programs", entries}}));
    }

    juce::Array<juce::var> scales;
    for (int slot = 0; slot < data::LibraryData::tuneScaleCount; ++slot)
    {
        // getDynamicObject is not null here because scaleTuning returns a tree built by object;
        // the number is added after the kind and texts.
        auto tuning = scaleTuning(library.tuneScale(slot));
        tuning.getDynamicObject()->setProperty("number", slot + 1);
        scales.add(tuning);
    }
    juce::Array<juce::var> octaves;
    for (int slot = 0; slot < data::LibraryData::tuneOctCount; ++slot)
    {
        auto tuning = octaveTuning(library.tuneOct(slot));
        tuning.getDynamicObject()->setProperty("number", slot + 1);
        octaves.add(tuning);
    }

    return object({{"kind", "library"},
                   {"programs", programs},
                   {"liveSets", liveSets},
                   {"scaleTunings", scales},
                   {"octaveTunings", octaves}});
}

juce::var FileDescription::preset(const data::PresetData& preset)
{
    const auto& information = preset.information;
    juce::Array<juce::var> programs;
    // Only the first information.programCount() programs get rows.
    for (int slot = 0; slot < information.programCount(); ++slot)
        programs.add(programRow(preset.program(slot), slot));

    return object({{"kind", "preset"},
                   {"dataID", information.dataID},
                   {"name", information.name},
                   {"author", information.author},
                   {"date", information.date},
                   {"prefix", information.prefix},
                   {"copyright", information.copyright},
                   {"version", information.version},
                   {"numOfProg", information.numOfProg},
                   {"programs", programs}});
}

juce::var FileDescription::program(const data::ProgramData& program)
{
    // A single program still gets a programs array with one row numbered 1, so its tree has the
    // same programs form as libraries and presets.
    return object({{"kind", "program"},
                   {"programmer", program.information.programmer},
                   {"comment", program.information.comment},
                   {"programs", juce::Array<juce::var>{programRow(program, 0)}}});
}

juce::var FileDescription::scaleTuning(const data::TuneScaleData& tuning)
{
    return object({{"kind", "scaleTuning"},
                   {"programmer", tuning.information.programmer},
                   {"comment", tuning.information.comment},
                   {"notes", notesOf(tuning, data::TuningNoteText::scaleNote)}});
}

juce::var FileDescription::octaveTuning(const data::TuneOctData& tuning)
{
    return object({{"kind", "octaveTuning"},
                   {"programmer", tuning.information.programmer},
                   {"comment", tuning.information.comment},
                   {"notes", notesOf(tuning, data::TuningNoteText::octaveNote)}});
}

juce::var FileDescription::unit(const data::UserUnitData& unit)
{
    using Header = data::UserUnitHeader;
    // The header starts zero-filled, and at most its size is copied from the binary's start. A
    // shorter binary leaves the remaining bytes zero for the field readers.
    Header::Bytes header{};
    const auto& binary = unit.getUnitBinary();
    std::memcpy(header.data(), binary.getData(), juce::jmin(binary.getSize(), header.size()));

    // Ids print as hexadecimal padded to eight digits, so an id of 42 reads "0x0000002a". size is
    // the whole binary's size, not the header's.
    return object(
        {{"kind", "unitPackage"},
         {"unitKind", unitKindName(Header::kindOf(header))},
         {"name", Header::nameOf(header)},
         {"apiVersion", Header::versionText(Header::apiVersionOf(header))},
         {"developerId",
          "0x" + juce::String::toHexString(static_cast<juce::int64>(Header::developerIdOf(header))).paddedLeft('0', 8)},
         {"unitId",
          "0x" + juce::String::toHexString(static_cast<juce::int64>(Header::unitIdOf(header))).paddedLeft('0', 8)},
         {"version", Header::versionText(Header::unitVersionOf(header))},
         {"size", static_cast<juce::int64>(binary.getSize())}});
}
} // namespace solmira::cli
