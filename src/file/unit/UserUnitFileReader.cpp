/*
 * Reads a unit package with ZipUserUnitFileReader and builds the unit binary from its header and
 * payload with buildUnitData. The binary goes into the unit only when both steps succeed. The
 * message ends with the package reader's text or the build's reason.
 */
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

ReadError UserUnitFileReader::read(const juce::File& file)
{
    ZipUserUnitFileReader package(file);
    const auto code = package.read();
    // Taken before the code check, so the manifest warnings stay after a success.
    message = package.getMessage();
    if (code != ReadError::noError)
        return code;

    juce::String buildMessage;
    const auto binary = buildUnitData(package.getHeader(), package.getPayload(), buildMessage);
    if (!binary)
    {
        message = buildMessage;
        // Any build failure maps to one code; the reason is only in the message.
        return ReadError::failedToReadUserUnitFile;
    }
    unit.setUnitBinary(*binary);
    return ReadError::noError;
}
} // namespace solmira::file
