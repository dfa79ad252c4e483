/*
 * Builds a slot either from the header the instrument reports or from a package binary, and keeps
 * the state that decides whether the text getters show anything. A loaded slot becomes occupied
 * once setDeviceSlot records where it went. Every getter goes through showsUnit, which also
 * requires a nonzero first header word.
 */
#include "data/user/UserSlotData.h"

#include <algorithm>
#include <cstring>

namespace solmira::data
{
UserSlotData::UserSlotData() = default;

UserSlotData::UserSlotData(int slot, const void* headerBytes, size_t headerLength)
    : deviceSlot(slot)
{
    if (headerBytes != nullptr)
        std::memcpy(header.data(), headerBytes, std::min(headerLength, header.size()));
    slotState = UserUnitHeader::describesUnit(header) ? slotOccupied : slotEmpty;
}

UserSlotData::UserSlotData(const juce::MemoryBlock& binary)
{
    // The slot keeps its defaults: empty state and no device slot.
    if (binary.isEmpty())
        return;

    unitBinary = binary;
    std::memcpy(header.data(), binary.getData(), std::min(binary.getSize(), header.size()));
    slotState = slotLoaded;
}

UserSlotData::~UserSlotData() = default;

UserSlotData& UserSlotData::operator=(const UserSlotData& other)
{
    if (this == &other)
        return *this;
    if (other.unitBinary.isEmpty())
        unitBinary.reset();
    else
        unitBinary = other.unitBinary;
    header = other.header;
    deviceSlot = other.deviceSlot;
    slotState = other.slotState;
    return *this;
}

void UserSlotData::setDeviceSlot(int newDeviceSlot) noexcept
{
    deviceSlot = newDeviceSlot;
    // An empty slot stays empty even when it is given a device slot.
    if (slotState == slotLoaded)
        slotState = slotOccupied;
}

bool UserSlotData::showsUnit() const noexcept
{
    // A loaded binary whose first two bytes are both zero shows no name or versions.
    return (slotState == slotOccupied || slotState == slotLoaded) && UserUnitHeader::describesUnit(header);
}

juce::String UserSlotData::nameText() const
{
    return showsUnit() ? UserUnitHeader::nameOf(header) : juce::String();
}

juce::String UserSlotData::apiVersionText() const
{
    return showsUnit() ? UserUnitHeader::versionText(UserUnitHeader::apiVersionOf(header)) : juce::String();
}

juce::String UserSlotData::unitVersionText() const
{
    return showsUnit() ? UserUnitHeader::versionText(UserUnitHeader::unitVersionOf(header)) : juce::String();
}
} // namespace solmira::data
