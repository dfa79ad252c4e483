#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <vector>

namespace solmira::file
{
/** Text helpers shared by the Scala readers and writers: line splitting and number conversion in
    the "C" locale, whatever the process locale is.
*/
struct ScalaText
{
    /** Files larger than this are not Scala files; readers refuse them before loading. */
    static constexpr juce::int64 maxFileSize = 1 << 20;

    /** The lines of a file's bytes: bytes with the high bit set are dropped, and LF, CR LF and a
        lone CR each end a line. */
    static std::vector<std::string> splitLines(const juce::MemoryBlock& bytes);

    /** True for a line that begins with "!". */
    static bool isComment(const std::string& line) noexcept;

    /** The line from its first character that is not a blank or a tab. */
    static std::string withoutLeadingBlanks(const std::string& line);

    /** The characters up to the first blank, tab or the end. */
    static std::string firstToken(const std::string& text);

    /** A decimal integer with an optional "-" that fills the whole token and fits 32 bits. */
    static std::optional<int> parseInteger(const std::string& token);

    /** A finite decimal number ("440", "440.0", "4.4e2") that fills the whole token. */
    static std::optional<double> parseDecimal(const std::string& token);

    /** "%0.6f" of the value with a "." as the decimal point. */
    static juce::String formatNumber(double value);
};
} // namespace solmira::file
