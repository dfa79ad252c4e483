#pragma once

#include "data/serialization/Data.h"
#include "data/serialization/SerializableData.h"
#include "data/tuning/TuneOctInformation.h"
#include "data/tuning/TuningNote.h"

#include <array>

namespace solmira::data
{
/** A user octave tuning: the pitch of the 12 notes of an octave, C first, repeated in every octave.

    Entry k holds the semitone counted from C as a 7-bit two's-complement number (the editor keeps it
    within -12 to 23) and the fraction above it (TuningNote). Assignment copies the record only and
    keeps the target's texts; copy construction copies the record and the texts. A note index outside
    0 to 11 reads as 0 and is not written.
*/
class TuneOctData : public Data, public SerializableData
{
public:
    static constexpr int numNotes = 12;
    static constexpr int recordSize = numNotes * TuningNote::bytesPerNote;
    using Record = std::array<juce::uint8, recordSize>;

    /** Equal temperament with empty texts. */
    TuneOctData();
    TuneOctData(const TuneOctData& other);
    TuneOctData& operator=(const TuneOctData& other);
    ~TuneOctData() override;

    /** The record becomes equal temperament, note k holding (k, 0, 0); the texts are kept. */
    void initialize();

    /** Copies the first 36 bytes when length is at least that, else length bytes and zeroes the rest. */
    void setRecord(const void* bytes, size_t length);
    const Record& getRecord() const noexcept { return record; }

    /** The stored semitone of a note, sign-extended from 7 bits: -64 to 63. */
    int semitoneOf(int note) const noexcept;
    /** The stored fraction of a note, 0 to 16383. */
    int fractionOf(int note) const noexcept;
    /** Writes one note entry; the semitone is clamped to -64 ... 63 and stored in 7-bit two's complement,
        the fraction clamped to 0 ... 16383. */
    void setEntry(int note, int semitone, int fraction) noexcept;

    /** The shown cent value, -50 to +49 (TuningNote::centOf). */
    int centOf(int note) const noexcept;
    /** True when the note's cent value is shown as negative. */
    bool isCentNegative(int note) const noexcept;
    /** The shown note offset from C: the semitone, plus 1 when the cent value is shown as negative. */
    int noteOf(int note) const noexcept;
    /** Stores a shown cent value (clamped to -50 ... 49); the semitone byte is kept. */
    void setCent(int note, int cent) noexcept;
    /** Stores a shown note offset for the note's current cent value: set the cent value first. */
    void setNote(int note, int shownNote) noexcept;

    TuneOctInformation information;

    /** Writes the octave tuning block (TuneOctDataSerializer) into out and returns it. */
    SerializedData& serialize(SerializedData& out) const override;
    /** Rebuilds the octave tuning from the octave tuning block; true on success (see TuneOctDataDeserializer). */
    bool deserialize(const SerializedData& in) override;

private:
    const juce::uint8* entry(int note) const noexcept;
    juce::uint8* entry(int note) noexcept;

    Record record{};
};
} // namespace solmira::data
