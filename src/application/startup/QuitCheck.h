#pragma once

namespace solmira::application
{
/** Whether a quit request may end the program: not when the user keeps unsaved changes (the discard
    question), and not while a device scan runs. Message thread only. */
bool mayQuit();
} // namespace solmira::application
