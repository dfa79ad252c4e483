#pragma once

#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

namespace solmira::application
{
class ApplicationStartupProcess;

/** Opens the file named on a command line, at start or handed over by a second start: the first
    library, program or preset file among the arguments (extensions compared case-sensitively);
    "-NS" skips itself and the next argument, other arguments starting with "-" are skipped.
    Ignored while a modal dialog is open. Made on the stack; message thread only.
*/
class CommandLineProcessor
{
public:
    /** startupProcess must outlive the processor. */
    explicit CommandLineProcessor(ApplicationStartupProcess& startupProcess);
    virtual ~CommandLineProcessor() = default;

    void processCommandLine(const juce::String& commandLine);

    /** Splits at blanks outside double quotes; a quoted run is one argument without its quotes, and
        a closing quote ends the argument. Empty arguments are left out. */
    static juce::StringArray splitArguments(const juce::String& commandLine);

private:
    file::ReadError openLibraryFile(const juce::File& file);
    file::ReadError loadProgramFile(const juce::File& file);

    ApplicationStartupProcess& startupProcess;
};
} // namespace solmira::application
