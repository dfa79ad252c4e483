#pragma once

namespace solmira::application
{
/** Asks whether the library's unsaved changes may be discarded, before they would be lost
    (opening or creating a library, quitting). Stateless; message thread only.
*/
class FileDiscardChecker
{
public:
    static constexpr int goOn = 0;
    static constexpr int cancelled = 1;
    static constexpr int unexpectedAnswer = 2;

    /** goOn without unsaved changes; otherwise asks "FileDiscardCheckMessage": No goes on, Cancel
        cancels, Yes saves (as the Save command does) and goes on only when the library was saved. */
    int check();
};
} // namespace solmira::application
