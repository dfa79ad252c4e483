#pragma once

#include "data/serialization/Data.h"
#include "file/FileReader.h"
#include "file/FileWriter.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

namespace solmira::file
{
/** One kind of file the librarian knows, told by its extension: what it holds, whose format it is,
    and the reader and writer that handle it. The table of all kinds (all()) is the one place that
    ties extensions to formats; the command line tool, the file commands and the file drops look
    kinds up here. Plain constant data, usable from any thread.
*/
struct FileKind
{
    /** What a file of the kind holds. */
    enum class Content
    {
        library,
        program,
        preset,
        scaleTuning,
        octaveTuning,
        scalaScale,
        scalaMap,
        unitPackage
    };

    /** Whose format it is. */
    enum class Origin
    {
        own,          ///< this instrument's own format (and Scala text, which the librarian writes too)
        presetFolder, ///< a preset file as copied into the preset library folder
        sibling,      ///< a sibling instrument's or product's file, read as one of ours
        earlierEditor ///< a library of the maker's earlier editor
    };

    /** With its leading dot, in lower case (".smralib"); files match it without regard to case. */
    const char* extension;
    Content content;
    Origin origin;
    /** The table's reader and writer columns; nullptr where the kind has none. Call them through
        readerFor and writerFor. */
    std::unique_ptr<FileReader> (*makeReader)(data::Data& target);
    std::unique_ptr<FileWriter> (*makeWriter)(const data::Data& source);

    /** A reader of a file of this kind into target, or nullptr when target is not the data object
        the kind holds (a LibraryData for a library, a ProgramData for a program, ...) or the kind
        has no reader of its own: Scala files go through ScalaDataImporter, which keeps an import
        state. The reader refers to target, which must outlive it. */
    std::unique_ptr<FileReader> readerFor(data::Data& target) const;

    /** The same for a writer of source; nullptr also for kinds the librarian only reads, or
        writes otherwise (an installed preset is a copy of the user's file; Scala files are written
        by the Scala writers, which keep an export state). */
    std::unique_ptr<FileWriter> writerFor(const data::Data& source) const;

    /** True when writerFor gives a writer for the data the kind holds. */
    bool hasWriter() const noexcept { return makeWriter != nullptr; }

    /** Every kind, in the order of the table of extensions; file choosers list their patterns in
        this order. */
    static const std::vector<FileKind>& all();

    /** The kind of file by its extension, compared without regard to case; nullptr when the
        extension is none of the table's. (The start-up command line compares case-sensitively:
        it compares file.getFileExtension() with the found kind's extension itself.) */
    static const FileKind* of(const juce::File& file);

    /** This instrument's own kind for content: the extension that saves force onto a chosen file
        and that drops on the window accept (".smralib" for a library). */
    static const FileKind& own(Content content);

    /** The extensions of the files the user picks or drops as content: this instrument's and its
        siblings', in table order (".smratuns", ".flvntuns", ".blvrtuns", ".flvnkttuns" for a scale
        tuning). Not the earlier editor's library, which is imported by its own command, nor the
        preset folder's copies. */
    static juce::StringArray extensionsOf(Content content);
};
} // namespace solmira::file
