#include "FactoryPresetContent.h"

#include "data/program/ProgramParameterTable.h"

#include <iterator>

namespace
{
// Categories in the numbering of the program record's category list.
enum Category
{
    polySynth = 0,
    bass,
    lead,
    padStrings,
    keyBell,
    chord,
    arp,
    combination,
    sfx,
    categoryCount
};

// Fourteen names per category, at most 10 characters each so that the second use, with " 2",
// still fits the 12 characters of a program name.
constexpr const char* names[categoryCount][14] = {
    {"Warm Poly", "Brass Poly", "Soft Saws", "Hollow", "Velvet", "Glass Poly", "Dream Poly", "Horn Stack", "Wide Poly",
     "Round Poly", "Poly Sweep", "Dusty Poly", "Bright Saw", "Mellow"},
    {"Deep Bass", "Sub Bass", "Saw Bass", "Sqr Bass", "Pluck Bass", "Rubber", "Acid Line", "Funk Bass", "Growl Bass",
     "Mono Bass", "Fat Bass", "Soft Bass", "Reso Bass", "Dark Bass"},
    {"Solo Lead", "Sync Lead", "Saw Lead", "Sqr Lead", "Soft Lead", "Whistle", "Screamer", "Glide Lead", "Fifth Lead",
     "Reed Lead", "Hot Lead", "Mono Lead", "Thin Lead", "Talk Lead"},
    {"Warm Pad", "Slow Str", "Choir Pad", "Air Pad", "Dark Pad", "Sweep Pad", "Silk Str", "Cloud Pad", "Wide Str",
     "Dusk Pad", "Glass Pad", "Motion Pad", "Soft Str", "Space Pad"},
    {"E.Piano", "Bell Keys", "Clav Keys", "Chime", "Music Box", "Glass Bell", "Tine Piano", "Mallet", "Soft Keys",
     "Toy Piano", "Vibes", "Organ Keys", "Pluck Keys", "Bell Pad"},
    {"Chord Stab", "Club Chord", "Minor Stab", "Major Stab", "Sus Chord", "Chord Pluk", "Dub Chord", "Soft Chord",
     "Brass Stab", "Organ Stab", "Seventh", "Ninth Stab", "Wide Chord", "Power Stab"},
    {"Arp Pluck", "Arp Bells", "Arp Bass", "Seq Pulse", "Arp Saw", "Arp Drops", "Seq Square", "Arp Glass", "Arp Motion",
     "Seq Bass", "Arp Spark", "Arp Soft", "Seq Lead", "Arp Echo"},
    {"Split Keys", "Layer Pad", "Bass+Lead", "Pad+Bell", "Keys+Str", "Xfade Pad", "Split Bass", "Layer Horn",
     "Duo Lead", "Bell+Pad", "Str+Choir", "Xfade Keys", "Layer Poly", "Split Lead"},
    {"Noise Wash", "Laser", "Wind", "Siren", "Rain", "Zap", "Riser", "Drop", "Alarm", "Bubbles", "Static", "Space Wave",
     "Thunder", "Robot Talk"},
};

constexpr int namesPerCategory = static_cast<int>(std::size(names[0]));

void setCategory(x40718_data::ProgramData& program, int category)
{
    x40718_data::ParameterDescriptor descriptor;
    const bool found =
        x40718_data::ProgramData::findParameter(x40718_data::ProgramParameterTable::category, descriptor);
    jassert(found && descriptor.byteCount == 1 && descriptor.bitWidth == 8);
    juce::ignoreUnused(found);

    auto record = program.getRecord();
    record[descriptor.offset] = static_cast<juce::uint8>(category);
    program.copyRecord(record.data());
}
} // namespace

void FactoryPresetContent::fill(x40718_data::PresetData& preset)
{
    auto& information = preset.information;
    information.dataID = "Factory Presets";
    information.name = "Factory Presets";
    information.author = "solmira Sound Librarian";
    information.version = 1;
    information.numOfProg = programCount;
    information.date = "2026-12-12";
    information.prefix = "F";
    information.copyright = "GPL-3.0-or-later";

    // Categories take turns, so the list shows every kind of sound near the top.
    for (int i = 0; i < programCount; ++i)
    {
        const int category = i % categoryCount;
        const int round = i / categoryCount;
        auto& program = preset.program(i);
        const juce::String name(names[category][round % namesPerCategory]);
        program.setName(round < namesPerCategory ? name : name + " 2");
        setCategory(program, category);
        program.information.programmer = information.author;
    }
}
