#pragma once

#include "data/tuning/TuneOctData.h"

namespace x40718_data
{
/** Rebuilds an octave tuning from an octave tuning block (see TuneOctDataSerializer).

    On a matching type tag the record is first reset to the initial octave tuning (the texts are
    kept). The sections tagged "blvrTunO" alternate data, information, starting with data: a data section
    fills the record, zero-filled when shorter than 36 bytes and cut when longer, and an information
    section sets the texts it holds.
*/
class TuneOctDataDeserializer
{
public:
    enum Outcome
    {
        done = 0,
        typeTagDiffers = 1,
        blockUnreadable = 2,
        informationRejected = 3
    };

    /** The tuning must outlive the deserializer. */
    explicit TuneOctDataDeserializer(TuneOctData& tuning);

    /** One of Outcome. With typeTagDiffers or blockUnreadable the tuning is untouched; with
        informationRejected the sections before it are applied. */
    int deserialize(const data::SerializedData& in);

private:
    TuneOctData& tuning;
};
} // namespace x40718_data
