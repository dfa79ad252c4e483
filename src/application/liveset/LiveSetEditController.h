#pragma once

#include "application/DropMode.h"

namespace solmira::application
{
/** The live set edits of the live set view, each one transaction of the application undo manager:
    emptying an entry, copying or swapping entries, and pointing an entry at a program.
    Message thread only. */
class LiveSetEditController
{
public:
    /** The entry points to no program ("NoAssignFavoriteData"). */
    void unassign(int liveSet, int entry);
    /** The target entry takes the source entry's value ("CopyFavoriteData"). */
    void copy(int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry);
    /** The two entries exchange their values ("SwapFavoriteData"). */
    void swap(int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry);
    /** A dragged entry dropped on another: copied with DropMode::copy, swapped with move. */
    void drop(DropMode mode, int sourceLiveSet, int sourceEntry, int targetLiveSet, int targetEntry);
    /** The entry points to the program ("SetFavoriteData"). */
    void assign(int liveSet, int entry, int program);
};
} // namespace solmira::application
