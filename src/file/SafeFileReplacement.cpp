#include "file/SafeFileReplacement.h"

#include "file/FileErrorCodes.h"

namespace file
{
int SafeFileReplacement::write(const juce::File& target, const void* data, size_t size)
{
    if (target.isDirectory())
        return x40718_file::writeErrorOpenFile;

    // The destructor deletes the temporary file unless it has taken the target's place.
    juce::TemporaryFile temporary(target);
    {
        juce::FileOutputStream output(temporary.getFile());
        if (!output.openedOk())
            return x40718_file::writeErrorOpenFile;

        const bool written = output.write(data, size);
        output.flush();
        if (!written || output.getStatus().failed())
            return x40718_file::writeErrorWriteData;
    }

    return temporary.getFile().replaceFileIn(target) ? x40718_file::writeErrorNoError : x40718_file::writeErrorOpenFile;
}
} // namespace file
