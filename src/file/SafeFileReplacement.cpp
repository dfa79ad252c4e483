#include "file/SafeFileReplacement.h"

#include "file/FileErrorCodes.h"

namespace solmira::file
{
int SafeFileReplacement::write(const juce::File& target, const void* data, size_t size)
{
    if (target.isDirectory())
        return writeErrorOpenFile;

    // The destructor deletes the temporary file unless it has taken the target's place.
    juce::TemporaryFile temporary(target);
    {
        juce::FileOutputStream output(temporary.getFile());
        if (!output.openedOk())
            return writeErrorOpenFile;

        const bool written = output.write(data, size);
        output.flush();
        if (!written || output.getStatus().failed())
            return writeErrorWriteData;
    }

    return temporary.getFile().replaceFileIn(target) ? writeErrorNoError : writeErrorOpenFile;
}
} // namespace solmira::file
