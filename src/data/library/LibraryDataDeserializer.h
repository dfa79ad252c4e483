#pragma once

#include "data/library/LibraryData.h"

namespace solmira::data
{
/** Rebuilds a library from a library block (see LibraryDataSerializer).

    On a matching type tag the library is first initialised (LibraryData::initialize). The n-th
    "smraLibP" section then goes to program slot n, the "smraLibF" section to the live sets, and the
    k-th scale or octave tuning section to user scale or octave slot k. A tuning section (stored tag
    "blvrLibT") is a scale tuning when its nested block's type tag is "blvrTunS" and an octave tuning
    when it is "blvrTunO"; with any other nested tag the write order decides (six scale tunings,
    then octave tunings), and the nested block then fails. A program section beyond the 500th or a
    tuning section beyond the sixth of its kind reaches no slot.
*/
class LibraryDataDeserializer
{
public:
    enum Outcome
    {
        done = 0,
        typeTagDiffers = 1,
        blockUnreadable = 2,
        programFailed = 3,
        liveSetsFailed = 4,
        tuneScaleFailed = 5,
        tuneOctFailed = 6
    };

    /** The library must outlive the deserializer. */
    explicit LibraryDataDeserializer(LibraryData& library);

    /** One of Outcome. With typeTagDiffers or blockUnreadable the library is untouched; when a nested
        block fails, the sections before it are applied and the rest are not. */
    int deserialize(const SerializedData& in);

private:
    LibraryData& library;
};
} // namespace solmira::data
