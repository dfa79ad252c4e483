#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace solmira::application
{
/** A program name as the user types it, cleaned to what the instrument's display can show. */
struct ProgramNameText
{
    /** The most characters a name holds. */
    static constexpr int maximumLength = 12;

    /** The 84 characters a name may hold; the first is a space. */
    static constexpr const char* allowedCharacters =
        " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?#$%&'()*+,-./:;<=>@";

    /** The text with every other character replaced by a space; nothing when no character was
        allowed (an empty text included). */
    static std::optional<juce::String> cleaned(const juce::String& typed);
};
} // namespace solmira::application
