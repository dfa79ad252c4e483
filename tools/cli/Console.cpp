#include "Console.h"

#include "file/FileErrorCodes.h"
#include "localisation/LocalisationTable.h"

#include <string>

namespace solmira::cli
{
namespace
{
// Why file cannot be opened for reading at all, empty when it can.
juce::String accessProblemOf(const juce::File& file)
{
    if (!file.exists())
        return "file does not exist";
    // Opened first: JUCE counts sockets and devices as folders, which open() refuses with a reason.
    juce::FileInputStream stream(file);
    if (stream.failedToOpen())
        return "cannot be read: " + stream.getStatus().getErrorMessage();
    if (file.isDirectory())
        return "is a folder, not a file";
    return {};
}

// A few codes have no text in the tables; the code alone still tells the reason. The number printed
// is the code's fixed value, which never changes.
template <class Code>
void printFileError(std::ostream& err, const juce::File& file, const juce::String& text, const char* kind, Code code)
{
    const auto number = static_cast<int>(code);
    err << file.getFullPathName() << ": ";
    if (text.isNotEmpty())
        err << text << " (" << kind << " " << number << ")\n";
    else
        err << kind << " " << number << "\n";
}
} // namespace

std::ostream& operator<<(std::ostream& stream, const juce::String& text)
{
    return stream << text.toRawUTF8();
}

Console::Console(std::ostream& outStream, std::ostream& errStream, std::istream* inStream, bool errOnTerminal)
    : out(outStream)
    , err(errStream)
    , in(inStream)
    , errIsTerminal(errOnTerminal)
{
}

bool Console::confirm(const juce::String& question) const
{
    if (in == nullptr)
        return false;
    err << question << " [y/N] " << std::flush;
    std::string answer;
    std::getline(*in, answer);
    const auto word = juce::String::fromUTF8(answer.c_str()).trim();
    return word.equalsIgnoreCase("y") || word.equalsIgnoreCase("yes");
}

int Console::usageError(const juce::String& text) const
{
    err << "solmira-cli: " << text << "\n"
        << "Try 'solmira-cli --help'.\n";
    return exitUsage;
}

int Console::readError(const juce::File& file, file::ReadError code) const
{
    if (const auto problem = accessProblemOf(file); problem.isNotEmpty())
        err << file.getFullPathName() << ": " << problem << "\n";
    else
        printFileError(err, file, localisation::getLocalisedString(file::getReadErrorStringId(code)), "read error",
                       code);
    return exitFileError;
}

int Console::writeError(const juce::File& file, file::WriteError code) const
{
    printFileError(err, file, localisation::getLocalisedString(file::getWriteErrorStringId(code)), "write error", code);
    return exitFileError;
}

} // namespace solmira::cli
