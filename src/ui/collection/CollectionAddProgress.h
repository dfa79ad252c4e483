#pragma once

#include "collection/CollectionFileAdder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace solmira::ui
{
/** File > Add File/Folder to Collection: adds the files on a thread of its own while a window
    shows how far it is, with a Cancel button (what was added stays), then says what became of
    them, the skipped files with their reasons. Message thread only. */
class CollectionAddProgress : private juce::ThreadWithProgressWindow
{
public:
    /** Asks for a file (or a folder) and adds it; nothing when the user cancels the chooser. */
    static void chooseAndAdd(bool folder);

    /** The lines of the closing message. */
    static juce::String describe(const std::vector<collection::CollectionFileAdder::Outcome>& outcomes, bool stopped);

private:
    explicit CollectionAddProgress(juce::Array<juce::File> paths);
    void run() override;

    const juce::Array<juce::File> paths;
    std::vector<collection::CollectionFileAdder::Outcome> outcomes;
    juce::String openProblem;
};
} // namespace solmira::ui
