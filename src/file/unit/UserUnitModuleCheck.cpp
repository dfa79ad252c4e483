#include "file/unit/UserUnitModuleCheck.h"

#include "file/FileErrorCodes.h"

namespace x40718_file
{
int checkUserUnitModule(const x40718_data::UserUnitData& unit, int module)
{
    return unit.unitKind() == module && module >= 0 ? readErrorNoError : readErrorUserUnitFileWrongModule;
}
} // namespace x40718_file
