/*
 * Adds a chosen file or folder to the sound collection on a background thread behind a cancellable
 * progress window, then reports the result in an alert. chooseAndAdd opens the chooser and the
 * progress window each in its own modal-dialog scope and returns early if either would nest in
 * another dialog. run opens the database and feeds the adder's progress into the window. describe
 * turns the outcomes into the closing summary.
 */
#include "ui/collection/CollectionAddProgress.h"

#include "application/ModalDialogState.h"
#include "localisation/LocalisationTable.h"
#include "ui/dialog/AlertDialog.h"
#include "ui/dialog/DesktopFileChooser.h"

namespace solmira::ui
{
namespace
{
/** Skipped files listed by name in the closing message; the rest are counted. */
constexpr int listedProblems = 3;

juce::String text(const char* id)
{
    return localisation::getLocalisedString(id);
}
} // namespace

// The two true flags give the window a progress bar and a cancel button.
CollectionAddProgress::CollectionAddProgress(juce::Array<juce::File> pathsToAdd)
    : juce::ThreadWithProgressWindow(text("CollectionAddTitle"), true, true)
    , paths(std::move(pathsToAdd))
{
}

void CollectionAddProgress::chooseAndAdd(bool folder)
{
    juce::File chosen;
    {
        const application::ModalDialogScope scope;
        if (scope.isNested())
            return;
        chosen = DesktopFileChooser(text(folder ? "CollectionAddFolderTitle" : "CollectionAddFileTitle"),
                                    collection::CollectionFileAdder::filePatterns(),
                                    folder ? DesktopFileChooser::Purpose::folder : DesktopFileChooser::Purpose::open)
                     .choose();
    }
    // An empty File ends here, before any database is opened or any message shown.
    if (chosen == juce::File())
        return;
    juce::String message;
    {
        const application::ModalDialogScope scope;
        if (scope.isNested())
            return;
        CollectionAddProgress progress(juce::Array<juce::File>{chosen});
        // runThread returns false when the window was cancelled, which describe reports as
        // stopped.
        const auto finished = progress.runThread();
        // A database that failed to open yields only its error text, not a summary.
        message = progress.openProblem.isNotEmpty() ? progress.openProblem : describe(progress.outcomes, !finished);
    }
    AlertDialog::showMessage(text("CollectionAddTitle"), message);
}

void CollectionAddProgress::run()
{
    collection::CollectionDatabase database(collection::CollectionDatabase::defaultFile());
    if (database.getError() != collection::CollectionError::noError)
    {
        // Leaves outcomes empty, so chooseAndAdd shows this text instead of the summary.
        openProblem = collection::describe(database.getError(), database.getFile());
        return;
    }
    outcomes =
        collection::CollectionFileAdder(database).addPaths(paths,
                                                           [this](int done, int total, const juce::File& next)
                                                           {
                                                               // Guards against dividing by zero when there is
                                                               // nothing to add; 3 of 12 done shows 0.25.
                                                               setProgress(total > 0 ? (double) done / total : 0.0);
                                                               setStatusMessage(next.getFileName());
                                                               // Returning false asks the adder to stop once Cancel
                                                               // has set threadShouldExit.
                                                               return !threadShouldExit();
                                                           });
}

juce::String CollectionAddProgress::describe(const std::vector<collection::CollectionFileAdder::Outcome>& outcomes,
                                             bool stopped)
{
    juce::StringArray problems;
    for (const auto& outcome : outcomes)
        if (outcome.problem.isNotEmpty())
            problems.add(outcome.file.getFileName() + ": " + outcome.problem);
    const auto counted = collection::CollectionFileAdder::tally(outcomes);
    auto message = text("CollectionAddSummary")
                       .replace("{added}", juce::String(counted.added))
                       .replace("{sounds}", juce::String(counted.newSounds))
                       .replace("{again}", juce::String(counted.again))
                       .replace("{skipped}", juce::String(counted.skipped));
    // The stopped note comes before the per-file problems.
    if (stopped)
        message << "\n" << text("CollectionAddStopped");
    // With 5 problems, the first 3 are listed by name and the next line counts the other 2.
    for (int i = 0; i < juce::jmin(listedProblems, problems.size()); ++i)
        message << "\n" << problems[i];
    if (problems.size() > listedProblems)
        message << "\n"
                << text("CollectionAddMoreSkipped").replace("{count}", juce::String(problems.size() - listedProblems));
    return message;
}
} // namespace solmira::ui
