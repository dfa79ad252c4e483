/*
 * Fills a new preset with factory content and writes it to the single path argument, resolved
 * against the current working directory; it exits with 2 on bad usage, 1 on content problems or a
 * write failure, and 0 on success.
 */
#include "FactoryPresetContent.h"
#include "file/FileErrorCodes.h"
#include "file/container/PresetFileWriter.h"

#include <iostream>
#include <memory>

int main(int argc, char* argv[])
{
    if (argc != 2)
    {
        std::cerr << "usage: solmira-presetgen <output.smrapreset>\n";
        return 2;
    }

    auto preset = std::make_unique<solmira::data::PresetData>();
    // Any reported problem stops the tool before a file is written.
    const auto problems = FactoryPresetContent::fill(*preset);
    if (!problems.isEmpty())
    {
        for (const auto& problem : problems)
            std::cerr << problem << "\n";
        return 1;
    }

    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(argv[1]));
    const auto code = solmira::file::PresetFileWriter(*preset).write(output);
    if (code != solmira::file::WriteError::noError)
    {
        std::cerr << "could not write " << output.getFullPathName() << ": "
                  << solmira::file::getWriteErrorStringId(code) << "\n";
        return 1;
    }
    // The size is read back from the written file.
    std::cout << "wrote " << output.getFullPathName() << " (" << output.getSize() << " bytes)\n";
    return 0;
}
