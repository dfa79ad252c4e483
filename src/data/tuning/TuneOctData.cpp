/*
 * Holds one octave tuning as a fixed record of numNotes × TuningNote::bytesPerNote bytes, reading
 * and writing each note's bytes through TuningNote, with the semitone byte kept as a 7-bit
 * two's-complement number. Every accessor goes through entry, which gives null for an index
 * outside 0 to 11, so reads then return 0 or false and writes do nothing. Serializing and
 * deserializing hand the whole object to TuneOctDataSerializer and TuneOctDataDeserializer.
 */
#include "data/tuning/TuneOctData.h"

#include "data/tuning/TuningDataDeserializer.h"
#include "data/tuning/TuningDataSerializer.h"

#include <algorithm>
#include <cstring>

namespace solmira::data
{
namespace
{
/** The range of a 7-bit two's-complement semitone. */
constexpr int minSemitone = -64;
constexpr int maxSemitone = 63;
constexpr int sevenBits = 0x7f;
// Bit 6 of the 7-bit semitone is its sign.
constexpr int signBit = 0x40;
} // namespace

TuneOctData::TuneOctData()
{
    initialize();
}

TuneOctData::TuneOctData(const TuneOctData& other) = default;

// Only the record is copied; the target's information texts stay as they were.
TuneOctData& TuneOctData::operator=(const TuneOctData& other)
{
    record = other.record;
    return *this;
}

TuneOctData::~TuneOctData() = default;

void TuneOctData::initialize()
{
    // Note k gets semitone k and fraction 0, so C holds 0 and B holds 11.
    for (int note = 0; note < numNotes; ++note)
        TuningNote::write(entry(note), note, 0);
}

void TuneOctData::setRecord(const void* bytes, size_t length)
{
    // Zeroing first leaves any bytes beyond a short input at 0; a longer input is cut to the
    // record size.
    record.fill(0);
    // An empty block may come with no bytes at all, which memcpy must not be given.
    if (length > 0)
        std::memcpy(record.data(), bytes, std::min(length, record.size()));
}

const juce::uint8* TuneOctData::entry(int note) const noexcept
{
    // Note 3 starts at byte 3 × bytesPerNote of the record.
    return juce::isPositiveAndBelow(note, numNotes) ? record.data() + note * TuningNote::bytesPerNote : nullptr;
}

juce::uint8* TuneOctData::entry(int note) noexcept
{
    return juce::isPositiveAndBelow(note, numNotes) ? record.data() + note * TuningNote::bytesPerNote : nullptr;
}

int TuneOctData::semitoneOf(int note) const noexcept
{
    const auto* e = entry(note);
    if (e == nullptr)
        return 0;
    const int value = e[TuningNote::semitoneOffset] & sevenBits;
    // Sign extension: a stored 0x7E masks to 126, which has the sign bit, so it reads as 126 − 128
    // = −2; 0x0C reads as 12.
    return (value & signBit) != 0 ? value - (sevenBits + 1) : value;
}

int TuneOctData::fractionOf(int note) const noexcept
{
    const auto* e = entry(note);
    return e != nullptr ? TuningNote::fractionOf(e) : 0;
}

void TuneOctData::setEntry(int note, int semitone, int fraction) noexcept
{
    if (auto* e = entry(note))
        TuningNote::write(e, juce::jlimit(minSemitone, maxSemitone, semitone), fraction);
}

int TuneOctData::centOf(int note) const noexcept
{
    const auto* e = entry(note);
    return e != nullptr ? TuningNote::centOf(e) : 0;
}

bool TuneOctData::isCentNegative(int note) const noexcept
{
    const auto* e = entry(note);
    return e != nullptr && TuningNote::isCentNegative(e);
}

int TuneOctData::noteOf(int note) const noexcept
{
    // With semitone 4 and a cent value shown as negative, the shown note is 5.
    return semitoneOf(note) + (isCentNegative(note) ? 1 : 0);
}

void TuneOctData::setCent(int note, int cent) noexcept
{
    if (auto* e = entry(note))
        TuningNote::setCent(e, cent);
}

void TuneOctData::setNote(int note, int shownNote) noexcept
{
    if (auto* e = entry(note))
    {
        // This undoes noteOf for the note's present cent sign: shown note 5 with a negative cent
        // stores semitone 4.
        const auto semitone =
            juce::jlimit(minSemitone, maxSemitone, shownNote - (TuningNote::isCentNegative(e) ? 1 : 0));
        // The whole byte is replaced by the low 7 bits, so −2 is stored as 0x7E.
        e[TuningNote::semitoneOffset] = (juce::uint8)(semitone & sevenBits);
    }
}

SerializedData& TuneOctData::serialize(SerializedData& out) const
{
    // Cleared first because the serializer appends, so out ends up holding this block alone.
    out.clear();
    TuneOctDataSerializer(*this).serialize(out);
    return out;
}

bool TuneOctData::deserialize(const SerializedData& in)
{
    // Any result other than done counts as failure.
    return TuneOctDataDeserializer(*this).deserialize(in) == TuneOctDataDeserializer::done;
}
} // namespace solmira::data
