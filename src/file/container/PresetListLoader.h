#pragma once

#include "file/FileErrorCodes.h"

namespace solmira::file
{
/** Fills the data center's preset list from the installed preset files. */
class PresetListLoader
{
public:
    /** Empties the preset list and reads every file of the preset file manager's index into it,
        in index order. The first file that fails stops the loading and its read error code is
        returned; the presets read before it stay. In every case the preset observers are then told
        (the list has changed either way) and the current program is refreshed when it is a library
        program. Message thread only.
    */
    static ReadError loadPresetList();
};
} // namespace solmira::file
