#pragma once

#include "ExitCode.h"
#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

#include <istream>
#include <ostream>

namespace solmira::cli
{
/** Where a command prints: results to out, errors and progress to err. Errors are the localised
    texts of the core's codes. The streams must outlive the console.
*/
class Console
{
public:
    /** in is where confirmations are read: nullptr when nobody can answer (standard input is not
        a terminal), and then a command that needs one refuses. errIsTerminal tells whether err
        shows on a terminal, where progress is drawn as a bar. */
    Console(std::ostream& out, std::ostream& err, std::istream* in = nullptr, bool errIsTerminal = false);

    std::ostream& out;
    std::ostream& err;
    std::istream* const in;
    const bool errIsTerminal;

    /** Asks question on err and reads the answer from in; true only for "y" or "yes" (any case). */
    bool confirm(const juce::String& question) const;

    /** Prints "solmira-cli: text" and the hint to ask for help; returns exitUsage. */
    int usageError(const juce::String& text) const;

    /** Prints the file's path and why it could not be read: that it does not exist, is a folder
        or cannot be opened (with the system's reason), else the localised text of the read error
        code, which for such a file would only say that its format is not supported. Returns
        exitFileError. */
    int readError(const juce::File& file, file::ReadError code) const;

    /** The same for a write error code. */
    int writeError(const juce::File& file, file::WriteError code) const;
};

/** Writes a juce::String to a stream as UTF-8. */
std::ostream& operator<<(std::ostream& stream, const juce::String& text);
} // namespace solmira::cli
