#pragma once

#include "application/programlist/ProgramListControllerInterface.h"
#include "data/library/LibraryData.h"

#include <juce_core/juce_core.h>

namespace solmira::application
{
/** Turns the program list's drags, renames and tuning choices into undoable edits of a library.

    Each gesture is one transaction of the application undo manager, so that one Undo reverts it
    whole. The drags read their sources from a copy of the library taken before the first write, so
    overlapping sources and targets read the old programs. Message thread only.
*/
class ProgramListController : public ProgramListControllerInterface
{
public:
    enum class RenameResult
    {
        unchanged, // the text is the name already
        rejected,  // no allowed character: the list shows the old name again
        renamed
    };

    explicit ProgramListController(data::LibraryData& library)
        : library(library)
    {
    }

    void updateCurrentProgram(const std::vector<int>& selection) override;
    void updateCurrentProgramWithForcedReset(const std::vector<int>& selection) override;
    void dragInsert(const std::vector<int>& order, int gap) override;
    void dragCopy(const std::map<int, int>& targets, int targetRow) override;
    void dragCopyFromPreset(const std::map<int, int>& targets) override;
    std::vector<int> drop(DropMode mode, const std::vector<int>& rows, const std::vector<int>& rowToProgram,
                          int rowCount, int insertionGap, int hoveredRow) override;

    /** Stores the cleaned text as the program's name ("PasteProgramName"). */
    RenameResult renameProgram(int program, const juce::String& typed);
    /** Gives the program the tuning of a list index 0 to 34 ("PasteProgramTuning"); false when it
        had it already. */
    bool setMicrotuning(int program, int tuningIndex);
    /** Reorders the library itself by a column of the list (ProgramOrder's numbering), ascending,
        as one undo step ("SortLibrary"); the live sets follow their programs. */
    void sortLibrary(int column);
    /** Gives the program a category, 0 to 8 ("SetProgramCategory"); false when it had it already. */
    bool setCategory(int program, int category);
    /** Toggles the like mark ("SetProgramLike"): a liked program gets all four like bytes 0, any
        other the first set to 1, the others kept. */
    void toggleLike(int program);

private:
    /** Makes slot i hold the program of slot order[i], as one undo step named transactionName;
        live set entries follow their programs, and entries of programs left out become empty. */
    void reorder(const std::vector<int>& order, const char* transactionName);

    data::LibraryData& library;
};
} // namespace solmira::application
