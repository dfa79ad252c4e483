#pragma once

#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

namespace solmira::file
{
/** Base of every file reader. A reader is built around the data object it fills, used once on the
    stack, and reports failures only through its return code (ReadError). */
class FileReader
{
public:
    virtual ~FileReader() = default;

    /** Reads file into the data object; returns ReadError::noError on success. On failure the
        data object is left as it was. */
    virtual ReadError read(const juce::File& file) = 0;
};
} // namespace solmira::file
