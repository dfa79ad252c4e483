#include "file/SafeFileReplacement.h"

#include "file/FileErrorCodes.h"

namespace solmira::file
{
WriteError SafeFileReplacement::write(const juce::File& target, const void* data, size_t size)
{
    if (target.isDirectory())
        return WriteError::openFile;

    // The destructor deletes the temporary file unless it has taken the target's place.
    juce::TemporaryFile temporary(target);
    {
        juce::FileOutputStream output(temporary.getFile());
        if (!output.openedOk())
            return WriteError::openFile;

        const bool written = output.write(data, size);
        output.flush();
        if (!written || output.getStatus().failed())
            return WriteError::writeData;
    }

    return temporary.getFile().replaceFileIn(target) ? WriteError::noError : WriteError::openFile;
}
} // namespace solmira::file
