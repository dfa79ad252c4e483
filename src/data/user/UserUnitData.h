#pragma once

#include "data/serialization/Data.h"

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** A unit loaded from a unit package: the binary image built from it, or why building failed. */
class UserUnitData : public Data
{
public:
    /** No build attempted yet: empty binary, error text "Uninitialized data.". */
    UserUnitData();
    ~UserUnitData() override;
    UserUnitData(const UserUnitData&) = default;
    UserUnitData& operator=(const UserUnitData&) = default;

    /** A successful build: keeps the binary and empties the error text. */
    void setUnitBinary(const juce::MemoryBlock& builtBinary);
    /** A failed build: empties the binary and keeps the reason. */
    void setBuildError(const juce::String& reason);

    const juce::MemoryBlock& getUnitBinary() const noexcept { return unitBinary; }
    const juce::String& getErrorText() const noexcept { return errorText; }

    /** The kind from the low 7 bits of the binary's first byte (UserUnitKind), or -1 when it is empty. */
    int unitKind() const noexcept;

private:
    juce::MemoryBlock unitBinary;
    juce::String errorText;
};
} // namespace solmira::data
