#pragma once

#include "data/library/LiveSetData.h"
#include "data/program/ProgramData.h"
#include "data/serialization/Data.h"
#include "data/serialization/SerializableData.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"

#include <array>

namespace solmira::data
{
/** The computer-side image of the instrument's memory: 500 program slots, the four live sets,
    six user scale tunings and six user octave tunings, each container followed by a spare.

    Everything is held by value and the counts never change; replacing the library assigns into the
    existing object. Message thread only.
*/
class LibraryData : public Data, public SerializableData
{
public:
    static constexpr int programCount = 500;
    static constexpr int tuneScaleCount = 6;
    static constexpr int tuneOctCount = 6;

    /** The initial library: initial programs, empty live sets, equal-tempered tunings, empty texts. */
    LibraryData() = default;

    /** Copies everything, the texts of the tunings included. */
    LibraryData(const LibraryData& other) = default;

    /** Copies the 500 programs (records and texts), the live sets and the records of the twelve
        tunings; the programmer and comment texts of the target's tunings stay as they were.
    */
    LibraryData& operator=(const LibraryData& other);

    /** Program slot i; another index prints "Program Number Error: %d\n" to standard output and
        yields the spare program, whose changes reach no slot.
    */
    ProgramData& program(int i);
    const ProgramData& program(int i) const;

    /** User scale tuning slot i; another index prints "Tune Scale Number Error: %d\n" and yields the
        spare scale tuning.
    */
    TuneScaleData& tuneScale(int i);
    const TuneScaleData& tuneScale(int i) const;

    /** User octave tuning slot i; another index prints "Tune Oct Number Error: %d\n" and yields the
        spare octave tuning.
    */
    TuneOctData& tuneOct(int i);
    const TuneOctData& tuneOct(int i) const;

    LiveSetData& liveSets() noexcept { return liveSetData; }
    const LiveSetData& liveSets() const noexcept { return liveSetData; }

    /** Initial program records, empty live sets and equal-tempered tuning records; the programmer
        and comment texts of programs and tunings are kept.
    */
    void initialize();

    /** Writes the library block (LibraryDataSerializer) into out and returns it. */
    SerializedData& serialize(SerializedData& out) const override;
    /** Rebuilds the library from the library block; true on success (see LibraryDataDeserializer). */
    bool deserialize(const SerializedData& in) override;

private:
    static std::size_t programSlotOf(int i);
    static std::size_t tuneScaleSlotOf(int i);
    static std::size_t tuneOctSlotOf(int i);

    // Each array holds its slots, then the spare.
    std::array<ProgramData, programCount + 1> programs;
    LiveSetData liveSetData;
    std::array<TuneScaleData, tuneScaleCount + 1> tuneScales;
    std::array<TuneOctData, tuneOctCount + 1> tuneOcts;
};
} // namespace solmira::data
