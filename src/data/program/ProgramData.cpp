/*
 * Holds one program as a fixed-size byte record and reads or writes its name, tuning and
 * table-described parameters directly in those bytes. The static parameter functions work on any
 * record. They find the row and its section in ProgramParameterTable and treat the row's one or
 * two bytes as a big-endian bit field. Serialization goes through ProgramDataSerializer and
 * ProgramDataDeserializer.
 */
#include "data/program/ProgramData.h"

#include "data/program/ProgramDataDeserializer.h"
#include "data/program/ProgramDataSerializer.h"

#include "data/program/ParameterDisplayFormat.h"
#include "data/program/ProgramParameterTable.h"
#include "data/program/TuningList.h"

#include <algorithm>
#include <cstring>

namespace solmira::data
{
namespace
{
using Layout = ProgramRecordLayout;

constexpr juce::uint8 nameEnd = 0;
constexpr juce::uint8 namePadding = ' ';
constexpr juce::uint8 unstorableCharacter = '?';
constexpr juce::juce_wchar firstNonAsciiCharacter = 0x80;
constexpr juce::uint8 topBit = 0x80;
constexpr int bitsPerByte = 8;
} // namespace

ProgramData::ProgramData()
    : record(Layout::initialRecord())
{
}

void ProgramData::initialize()
{
    record = Layout::initialRecord();
}

juce::String ProgramData::getName() const
{
    juce::String name;
    for (std::size_t i = 0; i < Layout::nameLength; ++i)
    {
        const auto byte = record[Layout::nameOffset + i];
        // Reading stops at a NUL or at any byte with the top bit set, so bytes A, B, C, 0 give
        // "ABC" and the rest of the field is ignored.
        if (byte == nameEnd || (byte & topBit) != 0)
            break;
        name += static_cast<char>(byte);
    }
    return name;
}

void ProgramData::setName(const juce::String& name)
{
    auto character = name.getCharPointer();
    for (std::size_t i = 0; i < Layout::nameLength; ++i)
    {
        // Every byte of the field is written: short names are padded with spaces, longer ones are
        // cut at nameLength, and characters from 0x80 up are stored as '?'.
        juce::uint8 byte = namePadding;
        if (!character.isEmpty())
        {
            const auto c = character.getAndAdvance();
            byte = c < firstNonAsciiCharacter ? static_cast<juce::uint8>(c) : unstorableCharacter;
        }
        record[Layout::nameOffset + i] = byte;
    }
}

int ProgramData::tuningValue() const noexcept
{
    return record[Layout::tuningOffset];
}

void ProgramData::setTuningValue(int value) noexcept
{
    jassert(value >= 0 && value < TuningList::size);
    record[Layout::tuningOffset] = static_cast<juce::uint8>(value);
}

int ProgramData::tuningIndex() const noexcept
{
    return TuningList::indexOf(tuningValue());
}

void ProgramData::setRecord(const void* bytes, std::size_t length)
{
    // Shorter input is zero-filled and longer input is cut at recordSize, so the whole record is
    // always rewritten; a length of 0 leaves every byte zero.
    const auto copied = std::min(length, Layout::recordSize);
    if (copied > 0)
        std::memcpy(record.data(), bytes, copied);
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(copied), record.end(), juce::uint8{0});
}

void ProgramData::copyRecord(const void* bytes)
{
    // Unlike setRecord, this takes no length, so bytes must hold at least recordSize bytes.
    std::memcpy(record.data(), bytes, Layout::recordSize);
}

bool ProgramData::findParameter(ParameterId id, ParameterDescriptor& descriptor)
{
    const auto* row = ProgramParameterTable::findRow(id);
    if (row == nullptr)
        return false;
    descriptor = *row;
    return true;
}

void ProgramData::setParameterValue(Record& programRecord, ParameterId id, int value)
{
    const auto* row = ProgramParameterTable::findRow(id);
    if (row == nullptr)
        return;
    const auto* section = ProgramParameterTable::findSection(id.getSection());
    // shift is the number of bits below the field: for two bytes, start bit 4 and width 8, it is
    // 16 - 4 - 8 = 4.
    const int shift = bitsPerByte * row->byteCount - row->startBit - row->bitWidth;
    // A row that reaches past its section, or whose field extends beyond its bytes, is left
    // unwritten.
    if (row->offset + row->byteCount > section->size || shift < 0)
        return;

    juce::uint32 bits = 0;
    for (std::size_t i = 0; i < row->byteCount; ++i)
        bits = (bits << bitsPerByte) | programRecord[section->base + row->offset + i];
    const auto mask = ((1u << row->bitWidth) - 1u) << shift;
    // Only the field's bits change. value is cut to bitWidth bits, so 300 in an 8-bit field stores
    // 44.
    bits = (bits & ~mask) | (((juce::uint32) value << shift) & mask);
    // The bytes are written back last byte first, so the most significant byte lands at the row's
    // offset, matching the order they were read in.
    for (std::size_t i = row->byteCount; i-- > 0;)
    {
        programRecord[section->base + row->offset + i] = (juce::uint8)(bits & 0xff);
        bits >>= bitsPerByte;
    }
}

int ProgramData::parameterValue(const Record& programRecord, ParameterId id)
{
    const auto* row = ProgramParameterTable::findRow(id);
    if (row == nullptr)
        return 0;

    const auto* section = ProgramParameterTable::findSection(id.getSection());
    if (row->offset + row->byteCount > section->size)
        return 0;

    juce::uint32 bits = 0;
    for (std::size_t i = 0; i < row->byteCount; ++i)
        bits = (bits << bitsPerByte) | programRecord[section->base + row->offset + i];

    const int shift = bitsPerByte * row->byteCount - row->startBit - row->bitWidth;
    if (shift < 0)
        return 0;

    // The table guarantees 1 to 16 bits, so the mask and the sign bit stay inside 32 bits.
    const auto mask = (1u << row->bitWidth) - 1u;
    bits = (bits >> shift) & mask;
    // Sign extension: a signed 4-bit field holding 1111 becomes all ones, that is -1, while
    // unsigned it stays 15.
    if (row->isSigned && (bits & (1u << (row->bitWidth - 1))) != 0)
        bits |= ~mask;

    return static_cast<juce::int16>(bits);
}

juce::String ProgramData::parameterText(const Record& programRecord, ParameterId id)
{
    const auto* row = ProgramParameterTable::findRow(id);
    if (row == nullptr)
        return {};
    return ParameterDisplayFormat::text(*row, parameterValue(programRecord, id));
}

juce::String ProgramData::likeText(const Record& programRecord)
{
    int combined = 0;
    // ORing the like bytes gives a nonzero value whenever any of them is set. The whole group is
    // then shown as one text, in the first like row's format.
    for (std::size_t i = 0; i < Layout::likeCount; ++i)
        combined |= programRecord[Layout::firstLikeOffset + i];

    const auto* likeRow = ProgramParameterTable::findRow(ProgramParameterTable::firstLike);
    return ParameterDisplayFormat::text(*likeRow, combined);
}

SerializedData& ProgramData::serialize(SerializedData& out) const
{
    // out is cleared first because the serializer appends to it.
    out.clear();
    ProgramDataSerializer(*this).serialize(out);
    return out;
}

bool ProgramData::deserialize(const SerializedData& in)
{
    return ProgramDataDeserializer(*this).deserialize(in) == ProgramDataDeserializer::done;
}
} // namespace solmira::data
