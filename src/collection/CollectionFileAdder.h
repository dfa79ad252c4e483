#pragma once

#include "collection/CollectionWriter.h"

#include <functional>

namespace solmira::collection
{
/** Adds the programs of files to the collection: libraries (this instrument's, its siblings' and
    the earlier editor's), presets and program files, each file in one transaction. Folders are
    searched recursively for such files. */
class CollectionFileAdder
{
public:
    /** What became of one file. */
    struct Outcome
    {
        juce::File file;
        /** Empty when the file was added (or had been before); else why it was skipped. */
        juce::String problem;
        CollectionWriter::Result result;
    };

    /** What a run of additions came to, counted over its outcomes. */
    struct Tally
    {
        int added = 0;
        /** Files added before with the same content. */
        int again = 0;
        int skipped = 0;
        int newSounds = 0;
        int sources = 0;
    };

    static Tally tally(const std::vector<Outcome>& outcomes);

    /** Told before each file: how many files are done, how many there are and the next one;
        returns false to stop (the files added so far stay). */
    using Progress = std::function<bool(int done, int total, const juce::File& next)>;

    /** database must be open and outlive the adder. */
    explicit CollectionFileAdder(CollectionDatabase& database);

    /** Whether the file is of a kind that holds programs. */
    static bool holdsPrograms(const juce::File& file);
    /** The wildcards of those kinds for a file chooser ("*.smralib;*.smraprog;..."). */
    static juce::String filePatterns();

    Outcome addFile(const juce::File& file);

    /** Every file given and every file under the folders given, in name order; one outcome per
        file tried. */
    std::vector<Outcome> addPaths(const juce::Array<juce::File>& paths, const Progress& progress = {});

private:
    CollectionWriter writer;
};
} // namespace solmira::collection
