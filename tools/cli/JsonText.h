#pragma once

#include <juce_core/juce_core.h>

namespace solmira::cli
{
/** A description tree (FileDescription, the port list) as standard JSON text, for programs such as
    jq: every control character in a string is escaped as JSON allows (a program name may hold bytes
    0x01 to 0x1F).
*/
struct JsonText
{
    static juce::String of(const juce::var& value);
};
} // namespace solmira::cli
