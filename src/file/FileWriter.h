#pragma once

#include "file/FileErrorCodes.h"

#include <juce_core/juce_core.h>

namespace solmira::file
{
/** Base of every file writer. A writer is built around the data object it saves, used once on the
    stack, and reports failures only through its return code (WriteError). */
class FileWriter
{
public:
    virtual ~FileWriter() = default;

    /** Writes the data object to file; returns WriteError::noError on success. A failed write
        leaves any existing file untouched and no partial file behind. */
    virtual WriteError write(const juce::File& file) = 0;
};
} // namespace solmira::file
