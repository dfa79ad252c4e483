#include "file/unit/UserUnitFileReader.h"

#include "file/FileErrorCodes.h"
#include "file/unit/UnitDataBuilder.h"
#include "file/unit/ZipUserUnitFileReader.h"

namespace solmira::file
{
UserUnitFileReader::UserUnitFileReader(data::UserUnitData& target)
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
} // namespace solmira::file
