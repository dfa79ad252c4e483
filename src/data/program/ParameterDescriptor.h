#pragma once

#include <juce_core/juce_core.h>

namespace solmira::data
{
/** How a parameter's value is meant to be edited; the numbers are the stored codes. */
enum class ParameterKind
{
    number = 1,
    character = 2,
    list = 3,
    onOffSwitch = 4
};

/** One row of a program parameter table: where a field lies in its section and how its value
    is shown. A plain value; the rows themselves live in ProgramParameterTable.
*/
struct ParameterDescriptor
{
    const char* name = "";
    /** Empty for the header and name characters. */
    const char* shortName = "";
    /** The range of the displayed value; values are clamped into it before formatting. */
    juce::int16 minimum = 0;
    juce::int16 maximum = 0;
    /** Position of the field's first byte within its section. */
    juce::uint16 offset = 0;
    /** 1 or 2 bytes, the first one most significant. */
    juce::uint8 byteCount = 1;
    /** Position and width of the value within those bytes, counted from the most significant bit. */
    juce::uint8 startBit = 0;
    juce::uint8 bitWidth = 8;
    /** The value is sign-extended from bitWidth bits. */
    bool isSigned = false;
    ParameterKind kind = ParameterKind::number;
    /** Index into the display formats of ParameterDisplayFormat. */
    int format = 0;
};
} // namespace solmira::data
