#pragma once

#include "data/library/PresetData.h"
#include "data/serialization/Data.h"

#include <vector>

namespace solmira::data
{
/** The installed presets, in the order of the preset file manager's index; may be empty.
    Presets are never edited: the list is emptied and refilled as a whole. Message thread only.
*/
class PresetLibrary : public Data
{
public:
    int count() const noexcept;

    /** Preset i; an index below 0 or not below count() yields the spare preset, without a message.
        The reference stays valid until the list is changed. */
    PresetData& preset(int i);
    const PresetData& preset(int i) const;

    /** Appends a copy at the end. */
    void add(const PresetData& presetToAdd);

    /** Removes all presets. */
    void clear();

private:
    std::vector<PresetData> presets;
    PresetData spare;
};
} // namespace solmira::data
