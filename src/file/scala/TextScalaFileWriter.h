#pragma once

#include "file/FileWriter.h"

namespace solmira::file
{
/** Writes one Scala text file (".scl" or ".kbm"): the line "! " with the file's own name, then the
    given lines, every line ending in CR LF.

    The file is replaced only once the new text is complete (SafeFileReplacement), so a
    failed write leaves an existing file as it was.
*/
class TextScalaFileWriter : public FileWriter
{
public:
    /** The lines that follow the first line, without line ends. */
    explicit TextScalaFileWriter(juce::StringArray lines);

    /** A write error code as SafeFileReplacement::write returns it. */
    WriteError write(const juce::File& file) override;

private:
    juce::StringArray lines;
};
} // namespace solmira::file
