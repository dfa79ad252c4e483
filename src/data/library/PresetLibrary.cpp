/*
 * Keeps the installed presets in a growable list and answers any out-of-range index with a default
 * spare preset instead of failing.
 */
#include "data/library/PresetLibrary.h"

namespace solmira::data
{
int PresetLibrary::count() const noexcept
{
    return static_cast<int>(presets.size());
}

PresetData& PresetLibrary::preset(int i)
{
    return i >= 0 && i < count() ? presets[static_cast<std::size_t>(i)] : spare;
}

const PresetData& PresetLibrary::preset(int i) const
{
    return i >= 0 && i < count() ? presets[static_cast<std::size_t>(i)] : spare;
}

void PresetLibrary::add(const PresetData& presetToAdd)
{
    // push_back may reallocate, which invalidates references that preset() returned earlier.
    presets.push_back(presetToAdd);
}

void PresetLibrary::clear()
{
    presets.clear();
}
} // namespace solmira::data
