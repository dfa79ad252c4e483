#include "file/scala/TextScalaFileWriter.h"

#include "file/x40718_file/FileErrorCodes.h"

namespace x40718_file
{
TextScalaFileWriter::TextScalaFileWriter(juce::StringArray linesToWrite)
    : lines(std::move(linesToWrite))
{
}

int TextScalaFileWriter::write(const juce::File& file)
{
    juce::String text = "! " + file.getFileName() + "\r\n";
    for (const auto& line : lines)
        text << line << "\r\n";

    juce::TemporaryFile temporary(file);
    {
        juce::FileOutputStream out(temporary.getFile());
        if (!out.openedOk())
            return writeErrorOpenFile;
        if (!out.writeText(text, false, false, nullptr))
            return writeErrorWriteData;
        out.flush();
        if (out.getStatus().failed())
            return writeErrorWriteData;
    }
    return temporary.overwriteTargetFileWithTemporary() ? writeErrorNoError : writeErrorDeleteFile;
}
} // namespace x40718_file
