/*
 * Supplies the low-level text handling shared by the Scala readers and writers. It splits raw
 * bytes into ASCII lines, detects comments and leading blanks, and extracts tokens. Number parsing
 * and formatting go through std::from_chars and std::to_chars, so they do not depend on the
 * process locale.
 */
#include "file/scala/ScalaText.h"

#include <charconv>
#include <cmath>

namespace solmira::file
{
std::vector<std::string> ScalaText::splitLines(const juce::MemoryBlock& bytes)
{
    std::vector<std::string> lines;
    std::string current;
    const auto* data = static_cast<const unsigned char*>(bytes.getData());
    const auto size = bytes.getSize();

    for (size_t i = 0; i < size; ++i)
    {
        const auto c = data[i];
        if (c == '\r' || c == '\n')
        {
            lines.push_back(current);
            current.clear();
            // CR LF counts as a single line end; e.g. "a\r\nb" gives "a", "b", while "a\r\rb"
            // gives "a", "", "b".
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
                ++i;
        }
        else if (c < 0x80)
        {
            current.push_back(static_cast<char>(c));
        }
    }
    // A final line without a terminator is kept, while a trailing line end adds no empty line.
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

bool ScalaText::isComment(const std::string& line) noexcept
{
    return !line.empty() && line.front() == '!';
}

std::string ScalaText::withoutLeadingBlanks(const std::string& line)
{
    const auto start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

std::string ScalaText::firstToken(const std::string& text)
{
    return text.substr(0, text.find_first_of(" \t"));
}

std::optional<int> ScalaText::parseInteger(const std::string& token)
{
    int value = 0;
    const auto* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    // from_chars must consume the whole token, so "12a", " 12" and "+12" fail, and values outside
    // int fail through ec.
    if (token.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> ScalaText::parseDecimal(const std::string& token)
{
    double value = 0.0;
    const auto* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    // Out-of-range values fail through ec, and the infinity or NaN spellings that from_chars
    // accepts fail the isfinite test.
    if (token.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

juce::String ScalaText::formatNumber(double value)
{
    char buffer[400]; // room for any double in fixed notation
    // to_chars writes no terminator, so the string is built from the returned length; e.g. 100
    // becomes "100.000000".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return juce::String(buffer, static_cast<size_t>(result.ptr - buffer));
}
} // namespace solmira::file
