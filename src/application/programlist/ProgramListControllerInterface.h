#pragma once

#include "application/DropMode.h"

#include <map>
#include <vector>

namespace solmira::application
{
/** The edits the program list turns the user's gestures into. Row numbers are program numbers
    here: the list maps them before it calls. */
class ProgramListControllerInterface
{
public:
    virtual ~ProgramListControllerInterface() = default;

    /** One selected program becomes the current program; any other selection clears it. */
    virtual void updateCurrentProgram(const std::vector<int>& selection) = 0;
    /** As updateCurrentProgram, but one selected program is made current anew, so that its
        observers hear of it even when it was already current. */
    virtual void updateCurrentProgramWithForcedReset(const std::vector<int>& selection) = 0;
    /** Reorders the programs: program i becomes the old program order[i]; the live sets follow. */
    virtual void dragInsert(const std::vector<int>& order, int gap) = 0;
    /** Copies program source over program target for every (target, source). */
    virtual void dragCopy(const std::map<int, int>& targets, int targetRow) = 0;
    /** Copies the preset program of each code over program target for every (target, code). */
    virtual void dragCopyFromPreset(const std::map<int, int>& targets) = 0;
    /** Drops rows of the list's rowCount rows, row r showing program rowToProgram[r] (every program
        in order when rowToProgram is empty): with DropMode::copy over the rows from hoveredRow on,
        with move inserted at insertionGap, which needs every program in slot order. Returns the rows
        that now hold the dropped programs; none, and no edit, when the drop has no place (-1 for the
        row or the gap it needs) or is a move over rows filtered or sorted. */
    virtual std::vector<int> drop(DropMode mode, const std::vector<int>& rows, const std::vector<int>& rowToProgram,
                                  int rowCount, int insertionGap, int hoveredRow) = 0;
};
} // namespace solmira::application
