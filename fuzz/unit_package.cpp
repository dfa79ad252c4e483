#include "FuzzInput.h"
#include "data/user/UserUnitData.h"
#include "file/unit/UserUnitFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    x40718_data::UserUnitData unit;
    x40718_file::UserUnitFileReader{unit}.read(solmira_fuzz::writeInputFile(data, size, ".smraunit"));
    return 0;
}
