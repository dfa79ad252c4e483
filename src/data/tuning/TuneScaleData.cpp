/*
 * Holds one scale tuning as a fixed record of numNotes entries of TuningNote::bytesPerNote bytes,
 * reading and writing each entry through TuningNote. Unlike the octave tuning, the semitone is
 * unsigned, 0 to 127. Every accessor goes through entry, which gives null for an index outside 0
 * to numNotes − 1, so reads then return 0 or false and writes do nothing. Serializing and
 * deserializing hand the whole object to TuneScaleDataSerializer and TuneScaleDataDeserializer.
 */
#include "data/tuning/TuneScaleData.h"

#include "data/tuning/TuningDataDeserializer.h"
#include "data/tuning/TuningDataSerializer.h"

#include <algorithm>
#include <cstring>

namespace solmira::data
{
namespace
{
// Both the upper clamp and the 7-bit mask of the semitone byte.
constexpr int maxSemitone = 127;
}

TuneScaleData::TuneScaleData()
{
    initialize();
}

TuneScaleData::TuneScaleData(const TuneScaleData& other) = default;

TuneScaleData& TuneScaleData::operator=(const TuneScaleData& other)
{
    // Only the record is copied; the target's other members keep their values.
    record = other.record;
    return *this;
}

TuneScaleData::~TuneScaleData() = default;

void TuneScaleData::initialize()
{
    // Note k gets semitone k and fraction 0.
    for (int note = 0; note < numNotes; ++note)
        TuningNote::write(entry(note), note, 0);
}

void TuneScaleData::setRecord(const void* bytes, size_t length)
{
    // Zeroing first leaves any bytes beyond a short input at 0; a longer input is cut to the
    // record size.
    record.fill(0);
    // An empty block may come with no bytes at all, which memcpy must not be given.
    if (length > 0)
        std::memcpy(record.data(), bytes, std::min(length, record.size()));
}

const juce::uint8* TuneScaleData::entry(int note) const noexcept
{
    return juce::isPositiveAndBelow(note, numNotes) ? record.data() + note * TuningNote::bytesPerNote : nullptr;
}

juce::uint8* TuneScaleData::entry(int note) noexcept
{
    return juce::isPositiveAndBelow(note, numNotes) ? record.data() + note * TuningNote::bytesPerNote : nullptr;
}

int TuneScaleData::semitoneOf(int note) const noexcept
{
    const auto* e = entry(note);
    // The top bit of the stored byte is ignored and no sign is applied: 0x8C reads as 12.
    return e != nullptr ? (e[TuningNote::semitoneOffset] & maxSemitone) : 0;
}

int TuneScaleData::fractionOf(int note) const noexcept
{
    const auto* e = entry(note);
    return e != nullptr ? TuningNote::fractionOf(e) : 0;
}

void TuneScaleData::setEntry(int note, int semitone, int fraction) noexcept
{
    // A semitone outside 0 to 127 is clamped before it is stored, so 130 is stored as 127.
    if (auto* e = entry(note))
        TuningNote::write(e, juce::jlimit(0, maxSemitone, semitone), fraction);
}

int TuneScaleData::centOf(int note) const noexcept
{
    const auto* e = entry(note);
    return e != nullptr ? TuningNote::centOf(e) : 0;
}

bool TuneScaleData::isCentNegative(int note) const noexcept
{
    const auto* e = entry(note);
    return e != nullptr && TuningNote::isCentNegative(e);
}

int TuneScaleData::noteOf(int note) const noexcept
{
    // The shown note is one above the semitone when the cent value is shown as negative.
    return semitoneOf(note) + (isCentNegative(note) ? 1 : 0);
}

void TuneScaleData::setCent(int note, int cent) noexcept
{
    if (auto* e = entry(note))
        TuningNote::setCent(e, cent);
}

void TuneScaleData::setNote(int note, int shownNote) noexcept
{
    if (auto* e = entry(note))
    {
        // This undoes noteOf for the present cent sign; shown note 0 with a negative cent would
        // give −1 and is clamped to 0.
        const auto semitone = juce::jlimit(0, maxSemitone, shownNote - (TuningNote::isCentNegative(e) ? 1 : 0));
        e[TuningNote::semitoneOffset] = (juce::uint8) semitone;
    }
}

SerializedData& TuneScaleData::serialize(SerializedData& out) const
{
    // Cleared first because the serializer appends, so out ends up holding this block alone.
    out.clear();
    TuneScaleDataSerializer(*this).serialize(out);
    return out;
}

bool TuneScaleData::deserialize(const SerializedData& in)
{
    // Any result other than done counts as failure.
    return TuneScaleDataDeserializer(*this).deserialize(in) == TuneScaleDataDeserializer::done;
}
} // namespace solmira::data
