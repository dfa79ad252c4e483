/*
 * Turns a typed name into a cleaned one by replacing each character not in allowedCharacters with
 * a space, and rejects the name when no character was allowed.
 */
#include "application/programlist/ProgramNameText.h"

namespace solmira::application
{
std::optional<juce::String> ProgramNameText::cleaned(const juce::String& typed)
{
    const juce::String allowed(allowedCharacters);
    juce::String result;
    int kept = 0;
    for (auto it = typed.getCharPointer(); !it.isEmpty(); ++it)
    {
        const auto c = *it;
        if (allowed.containsChar(c))
        {
            result << juce::String::charToString(c);
            ++kept;
        }
        else
            result << ' ';
    }
    // A typed space is allowed and counts here, so a name of only spaces is kept.
    if (kept == 0)
        return std::nullopt;
    return result;
}
} // namespace solmira::application
