#include "base/ProductVersion.h"

namespace application
{
const char* getProductVersion() noexcept
{
    // Defined for this file alone (src/CMakeLists.txt), so a new version rebuilds only this file.
    return SOLMIRA_VERSION;
}
} // namespace application
