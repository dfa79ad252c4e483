/*
 * Moves one user tuning of a library to or from Scala files. run checks the action and word count,
 * parses a tuning slot, and hands on to exportTuning or importTuning. Export loads the library,
 * writes the slot as a scale file, and, when --kbm is given, writes a keyboard map from the state
 * the scale writer filled. Import reads a map first when one is given, reads the scale file into
 * the slot, and then saves the whole library.
 */
#include "ScalaCommand.h"

#include "LibraryFile.h"
#include "SlotArgument.h"
#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"
#include "file/scala/ScalaDataImporter.h"
#include "file/scala/ScalaMapFileWriter.h"
#include "file/scala/ScalaTuningFileWriter.h"

#include <memory>

namespace solmira::cli
{
namespace
{
using Content = file::FileKind::Content;

// Puts the extension that the file kind registry gives for content in place of the file's own.
juce::File withExtensionOf(Content content, const juce::File& file)
{
    return file::FileExtensionChecker(file::FileKind::own(content).extension).withExtension(file);
}

int exportTuning(const CommandLine& commandLine, const SlotArgument& slot, const Console& console)
{
    const auto folder = juce::File::getCurrentWorkingDirectory();
    // The library is word 2 of "scala export LIBRARY scale|octave N".
    const auto libraryFile = folder.getChildFile(commandLine.positional(2));
    auto library = std::make_unique<data::LibraryData>();
    if (const auto code = LibraryFile::load(libraryFile, *library); code != file::ReadError::noError)
        return console.readError(libraryFile, code);

    // run has already required -o for export, so the output value is present here.
    const auto scaleFile = withExtensionOf(Content::scalaScale, folder.getChildFile(commandLine.value("output")));
    const auto isScale = slot.getKind() == SlotArgument::Kind::scale;
    // The scale writer fills state, which the map writer then reads, so the map is written only
    // after the scale file was written.
    file::ScalaExportState state;
    const auto code = isScale ? file::ScaleScalaFileWriter(library->tuneScale(slot.getSlot()), state).write(scaleFile)
                              : file::OctScalaFileWriter(library->tuneOct(slot.getSlot()), state).write(scaleFile);
    if (code != file::WriteError::noError)
        return console.writeError(scaleFile, code);

    // Without --kbm only the scale file is written.
    if (commandLine.hasValue("kbm"))
    {
        const auto mapFile = withExtensionOf(Content::scalaMap, folder.getChildFile(commandLine.value("kbm")));
        const auto mapCode = isScale ? file::writeScaleMap(mapFile, state) : file::writeOctMap(mapFile, state);
        if (mapCode != file::WriteError::noError)
            return console.writeError(mapFile, mapCode);
    }
    return exitSuccess;
}

int importTuning(const CommandLine& commandLine, const SlotArgument& slot, const Console& console)
{
    const auto folder = juce::File::getCurrentWorkingDirectory();
    const auto libraryFile = folder.getChildFile(commandLine.positional(2));
    // Without -o, an earlier editor's library is refused before it is read.
    if (LibraryFile::isEarlierEditors(libraryFile) && !commandLine.hasValue("output"))
        return console.usageError("an earlier editor's library is never overwritten: give -o FILE.smralib");

    auto library = std::make_unique<data::LibraryData>();
    if (const auto code = LibraryFile::load(libraryFile, *library); code != file::ReadError::noError)
        return console.readError(libraryFile, code);

    file::ScalaDataImporter importer;
    // When given, the map is read into the importer before the scale file; a bad map stops the
    // command before the scale file is read.
    if (commandLine.hasValue("kbm"))
    {
        const auto mapFile = folder.getChildFile(commandLine.value("kbm"));
        if (const auto code = importer.readMap(mapFile); code != file::ReadError::noError)
            return console.readError(mapFile, code);
    }

    // Word 5 is FILE.scl in "scala import LIBRARY scale|octave N FILE.scl".
    const auto scaleFile = folder.getChildFile(commandLine.positional(5));
    const auto code = slot.getKind() == SlotArgument::Kind::scale
                          ? importer.read(scaleFile, library->tuneScale(slot.getSlot()))
                          : importer.read(scaleFile, library->tuneOct(slot.getSlot()));
    if (code != file::ReadError::noError)
    {
        // The general read error is printed first, then the importer's own detail line if it has
        // one.
        const auto exitCode = console.readError(scaleFile, code);
        if (importer.getLastProblem().isNotEmpty())
            console.err << "  " << importer.getLastProblem() << "\n";
        return exitCode;
    }

    // A name given with -o gets the library file's extension; without -o the library is saved over
    // the file it was loaded from.
    const auto output = commandLine.hasValue("output")
                            ? LibraryFile::withExtension(folder.getChildFile(commandLine.value("output")))
                            : libraryFile;
    if (const auto writeCode = LibraryFile::save(output, *library); writeCode != file::WriteError::noError)
        return console.writeError(output, writeCode);
    return exitSuccess;
}
} // namespace

int ScalaCommand::run(const CommandLine& commandLine, const Console& console)
{
    // Word 0 is "scala" and word 1 is the action.
    const auto action = commandLine.positional(1);
    const auto isExport = action == "export";
    if (!isExport && action != "import")
        return console.usageError("scala needs export or import");

    const auto wordCount = commandLine.getPositionals().size();
    // Export has five words (scala export LIBRARY kind N) plus a required -o. Import has six, the
    // last being the scale file.
    if (isExport ? (wordCount != 5 || !commandLine.hasValue("output")) : wordCount != 6)
        return console.usageError(isExport ? "scala export needs LIBRARY, scale|octave N and -o FILE.scl"
                                           : "scala import needs LIBRARY, scale|octave N and FILE.scl");

    // tuning refuses "program", so only scale and octave slots get this far.
    const auto slot = SlotArgument::tuning(commandLine.positional(3), commandLine.positional(4));
    if (slot.getError().isNotEmpty())
        return console.usageError(slot.getError());
    return isExport ? exportTuning(commandLine, slot, console) : importTuning(commandLine, slot, console);
}
} // namespace solmira::cli
