#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace solmira::cli
{
/** Program numbers as the user writes them: one-based, ranges and single numbers separated by
    commas ("1-10,25"). Parsed into zero-based slots, ascending, each once.
*/
class ProgramNumberList
{
public:
    /** Parses text against numbers 1 to count; check isValid() before using the slots. */
    ProgramNumberList(const juce::String& text, int count);

    bool isValid() const noexcept { return valid; }

    /** The zero-based slots, ascending, without duplicates. */
    const std::vector<int>& getSlots() const noexcept { return slots; }

private:
    std::vector<int> slots;
    bool valid = false;
};
} // namespace solmira::cli
