#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace solmira::file
{
/** A scale read from a ".scl" file: the pitches of degrees 1 to n in semitones above degree 0;
    degree n is the period.
*/
struct ScalaScale
{
    /** Degrees kept at most; the lines beyond are not read. */
    static constexpr int maxDegrees = 512;

    std::vector<double> degrees;

    int size() const noexcept { return static_cast<int>(degrees.size()); }

    /** The pitch of degree 0 to size() in semitones; degree 0 is 0. */
    double pitchOf(int degree) const noexcept;

    /** Parses the text of a ".scl" file: comment lines are skipped everywhere, empty lines also
        before the count and among the pitches (the description is the first line that is not a
        comment, even an empty one). On failure returns nothing and sets problem to the line
        number and the reason. */
    static std::optional<ScalaScale> parse(const juce::MemoryBlock& bytes, juce::String& problem);

    /** One pitch line: cents with a ".", a ratio a/b, or an integer a meaning a/1, with an
        optional leading "-". The number ends at the first character that is not a digit, "." or
        "/"; the rest of the line is a comment, unless it starts with a sign. */
    static std::optional<double> parsePitch(const std::string& line);
};
} // namespace solmira::file
