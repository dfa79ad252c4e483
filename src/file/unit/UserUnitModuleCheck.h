#pragma once

#include "data/user/UserUnitData.h"
#include "file/FileErrorCodes.h"

namespace solmira::file
{
/** 0 when a loaded unit belongs to the list of the given module (its unit kind), else 41 ("User
    unit type mismatch."); a unit without a binary belongs to no list. */
ReadError checkUserUnitModule(const data::UserUnitData& unit, int module);
} // namespace solmira::file
