#pragma once

#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "file/FileErrorCodes.h"
#include "file/scala/ScalaKeyboardMap.h"
#include "file/scala/ScalaScale.h"

namespace solmira::file
{
/** Imports Scala files into user tunings. It keeps the last scale and keyboard map read as its
    import state, so that a map read once applies to every later ".scl" import; the file commands
    keep one importer for the whole run, on the message thread.

    Reading a ".scl" file computes the tuning and hands it to the caller, who applies it to a slot
    and to the tuning being edited.
*/
class ScalaDataImporter
{
public:
    ScalaDataImporter();

    /** Reads a ".scl" file and computes a scale tuning into result (its record only). Returns 0,
        1 when the file cannot be opened, or 32 when it is not a valid scale or a mapped degree
        reaches the formal octave; on failure the import state and result are unchanged. A loaded
        map whose formal octave degree differs from the new scale's size is reset. */
    ReadError read(const juce::File& file, data::TuneScaleData& result);

    /** The same for an octave tuning (notes 0 to 11). */
    ReadError read(const juce::File& file, data::TuneOctData& result);

    /** Reads a ".kbm" file into the import state and remembers its name. Returns 0, 1 when the
        file cannot be opened or 33 when it is not a valid map or its size is above
        ScalaKeyboardMap::maxSize (the state is then unchanged). No tuning changes until the next
        ".scl" import. */
    ReadError readMap(const juce::File& file);

    /** Back to the reset map, with no map file name. */
    void clearMap();

    /** The name of the map file in use, empty without a map. */
    const juce::String& getMapFileName() const noexcept { return mapFileName; }

    const ScalaScale& getScale() const noexcept { return scale; }
    const ScalaKeyboardMap& getMap() const noexcept { return map; }

    /** Where and why the last read failed, for diagnostics. */
    const juce::String& getLastProblem() const noexcept { return lastProblem; }

private:
    template <class Tuning> ReadError readScale(const juce::File& file, Tuning& result);

    /** The file's bytes, or an error code with the reason in lastProblem. */
    ReadError load(const juce::File& file, ReadError tooLargeCode, juce::MemoryBlock& bytes);

    ScalaScale scale;
    ScalaKeyboardMap map;
    juce::String mapFileName;
    juce::String lastProblem;

    JUCE_DECLARE_NON_COPYABLE(ScalaDataImporter)
};
} // namespace solmira::file
