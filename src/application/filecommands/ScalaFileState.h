#pragma once

#include "base/Singleton.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScalaExportState.h"

#include <juce_events/juce_events.h>

namespace x40718_application
{
/** What the Scala commands keep for the whole run: the import state (the keyboard map read once
    applies to every later import) and the pitch the last export left for its ".kbm" file. Message
    thread only. */
struct ScalaFileState : public Singleton<ScalaFileState>, public juce::DeletedAtShutdown
{
    x40718_file::ScalaDataImporter importer;
    x40718_file::ScalaExportState exportState;
};
} // namespace x40718_application
