#pragma once

#include "data/user/UserUnitData.h"
#include "file/FileReader.h"

namespace solmira::file
{
/** Reads a unit package (".smraunit" and the sibling products' packages) into a loaded unit:
    the unit binary built from the manifest's header and the payload.
*/
class UserUnitFileReader : public FileReader
{
public:
    /** The unit must outlive the reader. */
    explicit UserUnitFileReader(data::UserUnitData& unit);

    /** 0, a code of ZipUserUnitFileReader::read, or 34 when no unit binary can be built from the
        package (header invalid, payload magic of another module). The unit changes only on
        success. */
    ReadError read(const juce::File& file) override;

    /** Why the last read failed, or the manifest's warnings after a success. */
    const juce::String& getMessage() const noexcept { return message; }

private:
    data::UserUnitData& unit;
    juce::String message;
};
} // namespace solmira::file
