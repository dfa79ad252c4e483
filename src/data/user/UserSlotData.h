#pragma once

#include "data/serialization/Data.h"
#include "data/user/UserUnitHeader.h"

namespace solmira::data
{
/** What the system knows of one user unit slot of the instrument: the header of the unit in it and,
    for a unit loaded from a unit package, the full binary image that can be written to the instrument.

    A value: copying copies all members. The four slot kinds derive from it.
*/
class UserSlotData : public Data
{
public:
    static constexpr int slotEmpty = 0;    // no unit
    static constexpr int slotOccupied = 1; // the header describes the unit in instrument slot deviceSlot
    static constexpr int slotLoaded = 2;   // a unit from a unit package, not yet in an instrument slot
    static constexpr int noDeviceSlot = -1;

    /** An empty slot. */
    UserSlotData();

    /** The slot as the instrument reported it; occupied unless the header's first 16-bit word is 0.
        A header shorter than 32 bytes is zero-filled. */
    UserSlotData(int deviceSlot, const void* headerBytes, size_t headerLength);

    /** A unit loaded from a package: the header is the binary's first 32 bytes. An empty binary gives
        an empty slot. */
    explicit UserSlotData(const juce::MemoryBlock& unitBinary);

    ~UserSlotData() override;
    UserSlotData(const UserSlotData&) = default;
    /** Copies every member; an empty binary is never handed to MemoryBlock's copy, which would
        copy zero bytes from a null pointer. */
    UserSlotData& operator=(const UserSlotData& other);

    const juce::MemoryBlock& getUnitBinary() const noexcept { return unitBinary; }
    const UserUnitHeader::Bytes& getHeader() const noexcept { return header; }
    int getDeviceSlot() const noexcept { return deviceSlot; }
    int getSlotState() const noexcept { return slotState; }

    /** Records the instrument slot; a loaded unit becomes occupied. */
    void setDeviceSlot(int newDeviceSlot) noexcept;

    /** The unit name, or empty unless the slot is occupied or loaded and its header names a unit. */
    juce::String nameText() const;
    /** The API version as "1.02-3", or empty as for nameText(). */
    juce::String apiVersionText() const;
    /** The unit version as "1.02-3", or empty as for nameText(). */
    juce::String unitVersionText() const;

private:
    bool showsUnit() const noexcept;

    juce::MemoryBlock unitBinary;
    UserUnitHeader::Bytes header{};
    int deviceSlot = noDeviceSlot;
    int slotState = slotEmpty;
};
} // namespace solmira::data
