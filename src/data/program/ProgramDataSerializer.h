#pragma once

#include "data/program/ProgramData.h"

namespace solmira::data
{
/** Writes a program block: type "smraProg", a "smraPrgD" section with the 336-byte record and a
    "smraPrgI" section with the program information document and one NUL. */
class ProgramDataSerializer
{
public:
    /** The program must outlive the serializer. */
    explicit ProgramDataSerializer(const ProgramData& program);

    /** Appends the block to out. */
    void serialize(SerializedData& out) const;

private:
    const ProgramData& program;
};
} // namespace solmira::data
