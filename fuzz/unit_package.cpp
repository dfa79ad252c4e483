/*
 * Writes any bytes as a unit package file and reads it into an empty user unit.
 */
#include "FuzzInput.h"
#include "data/user/UserUnitData.h"
#include "file/unit/UserUnitFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    solmira::data::UserUnitData unit;
    solmira::file::UserUnitFileReader{unit}.read(solmira::fuzz::writeInputFile(data, size, ".smraunit"));
    return 0;
}
