#pragma once

#include "collection/CollectionSearch.h"
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"

#include <memory>

namespace solmira::collection
{
/** Sounds of the collection as files' data: a library or a preset with the sounds in slots from
    the first, in the order given (at most 500; the rest of the slots initial programs). Sounds
    that no longer exist are left out; the count of those put in is returned. */
namespace CollectionExport
{
int intoLibrary(CollectionSearch& search, const std::vector<std::int64_t>& ids, data::LibraryData& library);
int intoPreset(CollectionSearch& search, const std::vector<std::int64_t>& ids, data::PresetData& preset);
} // namespace CollectionExport
} // namespace solmira::collection
