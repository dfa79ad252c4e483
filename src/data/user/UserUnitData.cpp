/*
 * Holds either a built unit binary or the reason building failed, and each setter clears the
 * other.
 */
#include "data/user/UserUnitData.h"

namespace solmira::data
{
UserUnitData::UserUnitData()
    : errorText("Uninitialized data.")
{
}

UserUnitData::~UserUnitData() = default;

void UserUnitData::setUnitBinary(const juce::MemoryBlock& builtBinary)
{
    unitBinary = builtBinary;
    errorText.clear();
}

void UserUnitData::setBuildError(const juce::String& reason)
{
    unitBinary.reset();
    errorText = reason;
}

int UserUnitData::unitKind() const noexcept
{
    // A first byte of 0x84 gives 4.
    return unitBinary.isEmpty() ? -1 : (unitBinary[0] & 0x7f);
}
} // namespace solmira::data
