#pragma once

namespace solmira::base
{
/** The version of the librarian and of its tools ("1.1.1"), the project's version in CMake, so that
    the application and solmira-cli never disagree. */
const char* getProductVersion() noexcept;
} // namespace solmira::base
