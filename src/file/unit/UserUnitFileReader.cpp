#include "file/unit/UserUnitFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/unit/UnitDataBuilder.h"
#include "file/unit/ZipUserUnitFileReader.h"

namespace x40718_file
{
UserUnitFileReader::UserUnitFileReader(x40718_data::UserUnitData& target)
    : unit(target)
{
}

int UserUnitFileReader::read(const juce::File& file)
{
    ZipUserUnitFileReader package(file);
    const int code = package.read();
    message = package.getMessage();
    if (code != readErrorNoError)
        return code;

    juce::String buildMessage;
    const auto binary = buildUnitData(package.getHeader(), package.getPayload(), buildMessage);
    if (!binary)
    {
        message = buildMessage;
        return readErrorFailedToReadUserUnitFile;
    }
    unit.setUnitBinary(*binary);
    return readErrorNoError;
}
} // namespace x40718_file
