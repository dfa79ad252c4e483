#pragma once

#include "data/serialization/Data.h"
#include "data/serialization/SerializableData.h"
#include "data/tuning/TuneScaleInformation.h"
#include "data/tuning/TuningNote.h"

#include <array>

namespace solmira::data
{
/** A user scale tuning: the pitch of each of the 128 MIDI notes, note 0 first.

    Entry n holds the MIDI note (0 to 127) that note n sounds at and the fraction above it
    (TuningNote). Assignment copies the record only and keeps the target's texts; copy construction
    copies the record and the texts. A note index outside 0 to 127 reads as 0 and is not written.
*/
class TuneScaleData : public Data, public SerializableData
{
public:
    static constexpr int numNotes = 128;
    static constexpr int recordSize = numNotes * TuningNote::bytesPerNote;
    using Record = std::array<juce::uint8, recordSize>;

    /** Equal temperament with empty texts. */
    TuneScaleData();
    TuneScaleData(const TuneScaleData& other);
    TuneScaleData& operator=(const TuneScaleData& other);
    ~TuneScaleData() override;

    /** The record becomes equal temperament, note n holding (n, 0, 0); the texts are kept. */
    void initialize();

    /** Copies the first 384 bytes when length is at least that, else length bytes and zeroes the rest. */
    void setRecord(const void* bytes, size_t length);
    const Record& getRecord() const noexcept { return record; }

    /** The stored semitone byte of a note, 0 to 127. */
    int semitoneOf(int note) const noexcept;
    /** The stored fraction of a note, 0 to 16383. */
    int fractionOf(int note) const noexcept;
    /** Writes one note entry; the semitone is clamped to 0 ... 127 and the fraction to 0 ... 16383. */
    void setEntry(int note, int semitone, int fraction) noexcept;

    /** The shown cent value, -50 to +49 (TuningNote::centOf). */
    int centOf(int note) const noexcept;
    /** True when the note's cent value is shown as negative. */
    bool isCentNegative(int note) const noexcept;
    /** The shown note: the semitone byte, plus 1 when the cent value is shown as negative. */
    int noteOf(int note) const noexcept;
    /** Stores a shown cent value (clamped to -50 ... 49); the semitone byte is kept. */
    void setCent(int note, int cent) noexcept;
    /** Stores a shown note value for the note's current cent value: set the cent value first. */
    void setNote(int note, int shownNote) noexcept;

    TuneScaleInformation information;

    /** Writes the scale tuning block (TuneScaleDataSerializer) into out and returns it. */
    SerializedData& serialize(SerializedData& out) const override;
    /** Rebuilds the scale tuning from the scale tuning block; true on success (see TuneScaleDataDeserializer). */
    bool deserialize(const SerializedData& in) override;

private:
    const juce::uint8* entry(int note) const noexcept;
    juce::uint8* entry(int note) noexcept;

    Record record{};
};
} // namespace solmira::data
