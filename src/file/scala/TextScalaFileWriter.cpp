/*
 * Builds the whole text in memory: the "! name" line, then every given line, each ending in CR LF.
 * The text is handed to SafeFileReplacement as UTF-8 bytes.
 */
#include "file/scala/TextScalaFileWriter.h"

#include "file/SafeFileReplacement.h"

namespace solmira::file
{
TextScalaFileWriter::TextScalaFileWriter(juce::StringArray linesToWrite)
    : lines(std::move(linesToWrite))
{
}

WriteError TextScalaFileWriter::write(const juce::File& file)
{
    juce::String text = "! " + file.getFileName() + "\r\n";
    for (const auto& line : lines)
        text << line << "\r\n";

    const auto bytes = text.toStdString();
    return SafeFileReplacement::write(file, bytes.data(), bytes.size());
}
} // namespace solmira::file
