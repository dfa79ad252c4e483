/*
 * Holds the program record's parameter knowledge as constant data: a common table and a timbre
 * table of descriptors, plus six sections that give each table a base and size within the 336-byte
 * record. A ParameterId picks a section and a row number, and findRow resolves it through
 * findSection to a pointer into the static rows, or to nullptr. The row number is the position in
 * the array, not the byte offset, so the named ids in the header depend on array order.
 * Compile-time checks tie array lengths to the header counts and keep every row inside its
 * section.
 */
#include "data/program/ProgramParameterTable.h"

#include <iterator>

namespace solmira::data
{
namespace
{
// Every row of both tables reads 8 bits from the first bit of its first byte; a two-byte row
// therefore reads its first byte only. That is how the instrument's tables are defined.
constexpr ParameterDescriptor row(const char* name, const char* shortName, int offset, int byteCount, int minimum,
                                  int maximum, bool isSigned, ParameterKind kind, int format)
{
    // Aggregate initialization fills ParameterDescriptor members in declaration order, so this
    // list must follow that order; the casts narrow int arguments that the tables keep in range,
    // e.g. minimum -512 fits int16 and the largest offset, 103, fits uint16.
    return {name,
            shortName,
            static_cast<juce::int16>(minimum),
            static_cast<juce::int16>(maximum),
            static_cast<juce::uint16>(offset),
            static_cast<juce::uint8>(byteCount),
            0,
            8,
            isSigned,
            kind,
            format};
}

// Name, short name, offset in the section, bytes, minimum, maximum, signed, kind, display format.
constexpr ParameterDescriptor commonRows[] = {
    row("Header 1", "", 0, 1, 32, 125, false, ParameterKind::character, 19),
    row("Header 2", "", 1, 1, 32, 125, false, ParameterKind::character, 19),
    row("Header 3", "", 2, 1, 32, 125, false, ParameterKind::character, 19),
    row("Header 4", "", 3, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 1", "", 4, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 2", "", 5, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 3", "", 6, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 4", "", 7, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 5", "", 8, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 6", "", 9, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 7", "", 10, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 8", "", 11, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 9", "", 12, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 10", "", 13, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 11", "", 14, 1, 32, 125, false, ParameterKind::character, 19),
    row("Program Name 12", "", 15, 1, 32, 125, false, ParameterKind::character, 19),
    row("Octave", "Octave", 16, 1, -2, 2, true, ParameterKind::number, 14),
    row("SubOnPGMFetch", "SubOnFetch", 17, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("Timb Edit", "T.Edit", 18, 1, 0, 2, false, ParameterKind::list, 24),
    row("Timb Type", "T.Type", 19, 1, 0, 2, false, ParameterKind::list, 23),
    row("MainSubBalance", "MAIN/SUB", 20, 2, 0, 1023, false, ParameterKind::number, 5),
    row("MainSubPosition", "M/S POS", 22, 1, 0, 1, false, ParameterKind::number, 9),
    row("Split Key", "Split Key", 23, 1, 0, 60, false, ParameterKind::list, 26),
    row("Tempo", "Tempo", 24, 2, 300, 3000, false, ParameterKind::number, 5),
    row("ARP Timbre", "ARP Timbre", 26, 1, 0, 2, false, ParameterKind::list, 24),
    row("Category", "Category", 29, 1, 0, 8, false, ParameterKind::list, 21),
    row("Frequent Lower", "FrqntLwr", 30, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Frequent Upper", "FrqntUpr", 32, 2, 0, 1023, false, ParameterKind::number, 5),
    row("LFO BPMSync", "LFO B.Sync", 34, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("LFO KeySync", "LFO K.Sync", 35, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("LFO VoiceSync", "LFO V.Sync", 36, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("Amp Velocity", "AmpVel", 37, 1, 0, 127, false, ParameterKind::number, 4),
    row("PortamentoMode", "Portamento", 38, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("Program Level", "Level", 40, 1, 76, 127, false, ParameterKind::number, 14),
    row("ModFx Type", "ModFxType", 41, 1, 0, 127, false, ParameterKind::number, 4),
    row("ModFx Speed", "ModFx Speed", 42, 2, 0, 1023, false, ParameterKind::number, 5),
    row("ModFx Depth", "ModFx Depth", 44, 2, 0, 1023, false, ParameterKind::number, 5),
    row("EffectType", "FX.Type", 62, 1, 0, 2, false, ParameterKind::list, 22),
    row("EffectTime", "FX.Time", 63, 2, 0, 1023, false, ParameterKind::number, 5),
    row("FeedBack", "F.Back", 65, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Mod Effect", "Mod Effect", 71, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("Delay/Reverb", "Delay/Reverb", 72, 1, 0, 1, false, ParameterKind::onOffSwitch, 39),
    row("ARRPG SW", "ARRP", 73, 1, 0, 2, false, ParameterKind::number, 2),
    row("ARRPG Range", "ArrpRange", 74, 1, 0, 15, false, ParameterKind::number, 2),
    row("ARRPG Type", "ArrpType", 75, 1, 0, 15, false, ParameterKind::number, 2),
    row("Like", "Like", 76, 1, 0, 255, false, ParameterKind::list, 36),
    row("Like", "Like", 77, 1, 0, 255, false, ParameterKind::list, 36),
    row("Like", "Like", 78, 1, 0, 255, false, ParameterKind::list, 36),
    row("Like", "Like", 79, 1, 0, 255, false, ParameterKind::list, 36),
    row("Scale Set", "Scale", 51, 1, 0, 139, false, ParameterKind::list, 38),
};

// Offsets here are relative to the timbre section, and sections 1 and 2 share this one table:
// "1Wave" at offset 10 sits at record byte 80 + 10 = 90 for the main timbre and 206 + 10 = 216 for
// the sub timbre. Row 4 is vco1Wave, row 10 vco2Wave and row 17 multiType, so inserting a row
// before them shifts what those ids read.
constexpr ParameterDescriptor timbreRows[] = {
    row("Portamento", "Porta", 0, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Pan Width", "PanWid", 2, 2, -512, 511, true, ParameterKind::number, 16),
    row("VoiceModeDepth", "V.Depth", 4, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Voice Type", "VoiceType", 6, 1, 0, 2, false, ParameterKind::list, 35),
    row("1Wave", "1Wave", 10, 1, 0, 2, false, ParameterKind::list, 27),
    row("1Octave", "1Oct", 11, 1, 0, 3, false, ParameterKind::list, 28),
    row("1Pitch", "1Pitch", 12, 2, 0, 1023, false, ParameterKind::number, 5),
    row("1Shape", "1Shape", 14, 2, 0, 1023, false, ParameterKind::number, 5),
    row("P.EG Target", "Target", 16, 1, 0, 2, false, ParameterKind::list, 29),
    row("Pitch EG", "Pitch EG", 17, 2, -512, 511, true, ParameterKind::number, 16),
    row("2Wave", "2Wave", 19, 1, 0, 2, false, ParameterKind::list, 27),
    row("2Octave", "2Oct", 20, 1, 0, 3, false, ParameterKind::list, 28),
    row("2Pitch", "2Pitch", 21, 2, 0, 1023, false, ParameterKind::number, 5),
    row("2Shape", "2Shape", 23, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Ring/Sync", "RingSync", 25, 1, 0, 2, false, ParameterKind::list, 30),
    row("CrossModInt", "C.M.Int", 26, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Multi Routine", "MultRouti", 28, 1, 0, 1, false, ParameterKind::number, 2),
    row("Multi Type", "Multi", 29, 1, 0, 2, false, ParameterKind::list, 31),
    row("Multi Octave", "MultOct", 30, 1, 0, 3, false, ParameterKind::list, 28),
    row("Multi Noise", "MultNoise", 31, 1, 0, 127, false, ParameterKind::number, 4),
    row("Multi VPM", "MultVPM", 32, 1, 0, 127, false, ParameterKind::number, 4),
    row("Multi USER", "MultUSER", 33, 1, 0, 127, false, ParameterKind::number, 4),
    row("Multi Shape", "MultShape", 34, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Multi Shift", "MultShift", 36, 2, 0, 1023, false, ParameterKind::number, 5),
    row("VCO1 Level", "VCO1Lvl", 38, 2, 0, 1023, false, ParameterKind::number, 5),
    row("VCO2 Level", "VCO2Lvl", 40, 2, 0, 1023, false, ParameterKind::number, 5),
    row("MultiLevel", "MultLvl", 42, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Cutoff", "Cutoff", 44, 2, 0, 1023, false, ParameterKind::number, 5),
    row("Resonance", "Resonance", 46, 2, 0, 1023, false, ParameterKind::number, 5),
    row("EG Int", "EG Int", 48, 2, -512, 511, true, ParameterKind::number, 16),
    row("Drive", "Drive", 50, 1, 0, 2, false, ParameterKind::list, 32),
    row("LowCut", "LowCut", 51, 1, 0, 1, false, ParameterKind::number, 9),
    row("KetTrack", "KeyTrack", 52, 1, 0, 2, false, ParameterKind::list, 32),
    row("CutoffVelocity", "Velocity", 53, 1, 0, 127, false, ParameterKind::number, 4),
    row("AmpEgAttack", "A.EG Att", 54, 2, 0, 1023, false, ParameterKind::number, 5),
    row("AmpEgDecay", "A.EG Dct", 56, 2, 0, 1023, false, ParameterKind::number, 5),
    row("AmpEGSustain", "A.EG Stl", 58, 2, 0, 1023, false, ParameterKind::number, 5),
    row("AmpEGRelease", "A.EG Rlt", 60, 2, 0, 1023, false, ParameterKind::number, 5),
    row("EG Attack", "EG Att", 62, 2, 0, 1023, false, ParameterKind::number, 5),
    row("EG Decay", "EG Dct", 64, 2, 0, 1023, false, ParameterKind::number, 5),
    row("EG Sustain", "EG Stl", 66, 2, 0, 1023, false, ParameterKind::number, 5),
    row("EG Release", "EG Rlt", 68, 2, 0, 1023, false, ParameterKind::number, 5),
    row("LFO Wave", "LfoWave", 70, 1, 0, 2, false, ParameterKind::list, 27),
    row("LFO Mode", "LfoMode", 71, 1, 0, 2, false, ParameterKind::list, 33),
    row("LFO Rate", "LfoRate", 72, 2, 0, 1023, false, ParameterKind::number, 5),
    row("LFO Int", "LfoInt", 74, 2, 0, 1023, false, ParameterKind::number, 5),
    row("LFO Target", "LfoTarget", 76, 1, 0, 2, false, ParameterKind::list, 34),
    row("Mod Wheel Assign", "ModAss", 77, 1, 0, 33, false, ParameterKind::list, 37),
    row("E.Pedal Assign", "EPdlAss", 78, 1, 0, 33, false, ParameterKind::list, 37),
    row("Bend Range(+)", "B.Range+", 79, 1, 0, 12, false, ParameterKind::number, 2),
    row("Bend Range(-)", "B.Range-", 80, 1, 0, 12, false, ParameterKind::number, 2),
    row("VPM para1", "VPM para1", 81, 1, 0, 127, false, ParameterKind::number, 4),
    row("VPM para2", "VPM para2", 83, 1, 0, 127, false, ParameterKind::number, 4),
    row("VPM para3", "VPM para3", 85, 1, 0, 127, false, ParameterKind::number, 4),
    row("VPM para4", "VPM para4", 87, 1, 0, 127, false, ParameterKind::number, 4),
    row("VPM para5", "VPM para5", 89, 1, 0, 127, false, ParameterKind::number, 4),
    row("VPM para6", "VPM para6", 91, 1, 0, 127, false, ParameterKind::number, 4),
    row("USER para1", "USERpara1", 93, 1, 0, 127, false, ParameterKind::number, 4),
    row("USER para2", "USERpara2", 95, 1, 0, 127, false, ParameterKind::number, 4),
    row("USER para3", "USERpara3", 97, 1, 0, 127, false, ParameterKind::number, 4),
    row("USER para4", "USERpara4", 99, 1, 0, 127, false, ParameterKind::number, 4),
    row("USER para5", "USERpara5", 101, 1, 0, 127, false, ParameterKind::number, 4),
    row("USER para6", "USERpara6", 103, 1, 0, 127, false, ParameterKind::number, 4),
};

// Adding or removing a common row without updating commonRowCount stops compilation. Common rows 0
// to 3, 4 to 15 and 45 to 48 cover the header mark, the 12 name bytes and the like bytes 76 to 79,
// matching ProgramRecordLayout; row 49, Scale Set, reads offset 51, the tuning byte, even though
// it comes last in the array.
static_assert(std::size(commonRows) == ProgramParameterTable::commonRowCount);
// The same guard ties the timbre table to timbreRowCount, 63 rows.
static_assert(std::size(timbreRows) == ProgramParameterTable::timbreRowCount);

// Each entry is base, size, rows and row count. Common bytes run 0 to 79, the main timbre 80 to
// 205 and the sub timbre 206 to 331; 206 + 126 = 332 is where the footer mark starts, so the
// timbre sections end just before it. Sections 3 to 5 have a null row pointer and count 0, so
// findRow rejects every id that names them even though findSection returns them.
constexpr ProgramParameterTable::Section sections[] = {
    {0, 80, commonRows, ProgramParameterTable::commonRowCount},
    {80, 126, timbreRows, ProgramParameterTable::timbreRowCount},
    {206, 126, timbreRows, ProgramParameterTable::timbreRowCount},
    {0, 32, nullptr, 0},
    {0, 3, nullptr, 0},
    {0, 3, nullptr, 0},
};

// findSection bounds its index by sectionCount, so the array must have exactly that many entries
// or a lookup would read past it.
static_assert(std::size(sections) == ProgramParameterTable::sectionCount);

// Every row must lie inside its section and read 1 to 16 bits within its bytes.
template <std::size_t n> constexpr bool rowsFit(const ParameterDescriptor (&rows)[n], std::size_t sectionSize)
{
    // Runs at compile time through the static_asserts below; a single failing row makes the whole
    // check false.
    for (const auto& r : rows)
    {
        // A one-byte row offers 8 bits, a two-byte row 16.
        const int bits = 8 * r.byteCount;
        // Rejects a row with zero or more than two bytes, one that ends past its section (offset
        // 125 with 2 bytes gives 127 > 126), a zero width, or a bit range past its bytes; every
        // row built by row() has start 0 and width 8, so the last two tests pass for those rows.
        if (r.byteCount < 1 || r.byteCount > 2 || r.offset + r.byteCount > sectionSize || r.bitWidth < 1 ||
            r.startBit + r.bitWidth > bits)
            return false;
    }
    return true;
}

static_assert(rowsFit(commonRows, sections[0].size));
// The timbre table is checked against both timbre sections, since an id may resolve its rows
// against either one.
static_assert(rowsFit(timbreRows, sections[1].size) && rowsFit(timbreRows, sections[2].size));
} // namespace

const ProgramParameterTable::Section* ProgramParameterTable::findSection(int sectionIndex) noexcept
{
    // Negative and too-large indices give nullptr instead of reading outside the array.
    if (sectionIndex < 0 || sectionIndex >= sectionCount)
        return nullptr;
    // The pointer addresses the static constexpr array, so it stays valid for the whole run and
    // callers never free it.
    return &sections[sectionIndex];
}

const ParameterDescriptor* ProgramParameterTable::findRow(ParameterId id) noexcept
{
    const auto* section = findSection(id.getSection());
    // Fails for an unknown section, a reserved section with no rows, or a number outside 0 to
    // rowCount - 1; e.g. {1, 63} fails because the timbre table ends at row 62, while {0, 49}
    // resolves to Scale Set.
    if (section == nullptr || section->rows == nullptr || id.getNumber() < 0 || id.getNumber() >= section->rowCount)
        return nullptr;
    return &section->rows[id.getNumber()];
}
} // namespace solmira::data
