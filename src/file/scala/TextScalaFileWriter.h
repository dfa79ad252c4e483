#pragma once

#include "file/FileWriter.h"

namespace x40718_file
{
/** Writes one Scala text file (".scl" or ".kbm"): the line "! " with the file's own name, then the
    given lines, every line ending in CR LF.

    The text goes to a temporary file beside the target, which then replaces the target, so a
    failed write leaves an existing file as it was.
*/
class TextScalaFileWriter : public file::FileWriter
{
public:
    /** The lines that follow the first line, without line ends. */
    explicit TextScalaFileWriter(juce::StringArray lines);

    /** 0 on success; 2 when the temporary file cannot be opened, 3 when writing it fails, 1 when
        it cannot replace the target. */
    int write(const juce::File& file) override;

private:
    juce::StringArray lines;
};
} // namespace x40718_file
