#include "base/ProductVersion.h"

namespace solmira::base
{
const char* getProductVersion() noexcept
{
    // Defined for this file alone (src/CMakeLists.txt), so a new version rebuilds only this file.
    return SOLMIRA_VERSION;
}
} // namespace solmira::base
