#include "file/unit/UserUnitModuleCheck.h"

#include "file/FileErrorCodes.h"

namespace solmira::file
{
int checkUserUnitModule(const data::UserUnitData& unit, int module)
{
    return unit.unitKind() == module && module >= 0 ? readErrorNoError : readErrorUserUnitFileWrongModule;
}
} // namespace solmira::file
