// Runs a fuzz target once over every file of the folders or files given, the way libFuzzer
// replays a corpus, so that the committed corpus is checked by builds without libFuzzer.
#include "FuzzInput.h"

#include <cstdio>

int main(int argc, char** argv)
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i)
    {
        juce::File path{juce::String::fromUTF8(argv[i])};
        juce::Array<juce::File> files;
        if (path.isDirectory())
            files = path.findChildFiles(juce::File::findFiles, true);
        else
            files.add(path);
        files.sort();
        for (const auto& file : files)
        {
            juce::MemoryBlock bytes;
            if (!file.loadFileAsData(bytes))
            {
                std::fprintf(stderr, "cannot read %s\n", file.getFullPathName().toRawUTF8());
                return 1;
            }
            std::fprintf(stderr, "%s\n", file.getFullPathName().toRawUTF8());
            LLVMFuzzerTestOneInput(static_cast<const std::uint8_t*>(bytes.getData()), bytes.getSize());
            ++inputs;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", inputs);
    return inputs > 0 ? 0 : 1;
}
