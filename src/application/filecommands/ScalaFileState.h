#pragma once

#include "base/Singleton.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScalaExportState.h"

#include <juce_events/juce_events.h>

namespace solmira::application
{
/** What the Scala commands keep for the whole run: the import state (the keyboard map read once
    applies to every later import) and the pitch the last export left for its ".kbm" file. Message
    thread only. */
struct ScalaFileState : public base::Singleton<ScalaFileState>, public juce::DeletedAtShutdown
{
    file::ScalaDataImporter importer;
    file::ScalaExportState exportState;
};
} // namespace solmira::application
