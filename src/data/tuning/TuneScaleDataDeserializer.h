#pragma once

#include "data/tuning/TuneScaleData.h"

namespace x40718_data
{
/** Rebuilds a scale tuning from a scale tuning block (see TuneScaleDataSerializer).

    On a matching type tag the record is first reset to the initial scale tuning (the texts are
    kept). The sections tagged "blvrTunS" alternate data, information, starting with data: a data section
    fills the record, zero-filled when shorter than 384 bytes and cut when longer, and an information
    section sets the texts it holds.
*/
class TuneScaleDataDeserializer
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
    explicit TuneScaleDataDeserializer(TuneScaleData& tuning);

    /** One of Outcome. With typeTagDiffers or blockUnreadable the tuning is untouched; with
        informationRejected the sections before it are applied. */
    int deserialize(const data::SerializedData& in);

private:
    TuneScaleData& tuning;
};
} // namespace x40718_data
