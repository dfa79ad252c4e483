#pragma once

#include "data/program/ProgramData.h"

namespace x40718_data
{
/** Rebuilds a program from a program block (see ProgramDataSerializer).

    On a matching type tag the record is first reset to the initial program record (the texts are
    kept); a data section then fills it, zero-filled when shorter than 336 bytes and cut when longer,
    and an information section sets the texts it holds.
*/
class ProgramDataDeserializer
{
public:
    enum Outcome
    {
        done = 0,
        typeTagDiffers = 1,
        blockUnreadable = 2,
        informationRejected = 3
    };

    /** The program must outlive the deserializer. */
    explicit ProgramDataDeserializer(ProgramData& program);

    /** One of Outcome. With typeTagDiffers or blockUnreadable the program is untouched; with
        informationRejected the sections before it are applied. */
    int deserialize(const data::SerializedData& in);

private:
    ProgramData& program;
};
} // namespace x40718_data
