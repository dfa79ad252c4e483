#include "JsonText.h"

#include <string>

namespace solmira::cli
{
juce::String JsonText::of(const juce::var& value)
{
    // JUCE's writer escapes every other control character as JSON does, but writes 0x07 as "\a",
    // which JSON does not have. In its output a backslash appears only inside strings and always
    // starts an escape ("\\", "\a", "\u0001", ...), so stepping over each escape finds exactly those.
    const auto text = juce::JSON::toString(value).toStdString();
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\\' && i + 1 < text.size())
        {
            const auto escaped = text[++i];
            result += escaped == 'a' ? std::string("\\u0007") : std::string{'\\', escaped};
            continue;
        }
        result += text[i];
    }
    return juce::String::fromUTF8(result.data(), static_cast<int>(result.size()));
}
} // namespace solmira::cli
