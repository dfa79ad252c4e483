/*
 * Accepts a unit only when its unit kind equals the given module and that module is not negative.
 */
#include "file/unit/UserUnitModuleCheck.h"

#include "file/FileErrorCodes.h"

namespace solmira::file
{
ReadError checkUserUnitModule(const data::UserUnitData& unit, int module)
{
    return unit.unitKind() == module && module >= 0 ? ReadError::noError : ReadError::userUnitFileWrongModule;
}
} // namespace solmira::file
