#pragma once

#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

namespace solmira::file
{
/** Replaces a file's content without ever destroying the old content first: the bytes go to a
    temporary file in the target's folder, which is flushed and then renamed over the target.
*/
class SafeFileReplacement
{
public:
    /** Returns a write error code (WriteError): 0 on success; 2 when the temporary file
        cannot be created or cannot take the target's place; 3 when writing or flushing fails. On
        failure the target keeps its old content (or stays absent) and no temporary file remains.
    */
    static WriteError write(const juce::File& target, const void* data, size_t size);
};
} // namespace solmira::file
