#pragma once

#include "file/FileErrorCodes.h"
#include "file/scala/ScalaExportState.h"

#include <juce_core/juce_core.h>

namespace solmira::file
{
/** Writes the ".kbm" file that goes with the last ".scl" export of a scale tuning: an identity
    map of 128 keys placing note 0 at the remembered pitch. Returns a write error code. */
WriteError writeScaleMap(const juce::File& file, const ScalaExportState& exportState);

/** The same for the last ".scl" export of an octave tuning, with a map of 12 keys. */
WriteError writeOctMap(const juce::File& file, const ScalaExportState& exportState);
} // namespace solmira::file
