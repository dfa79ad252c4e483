#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

namespace solmira::file
{
/** A keyboard map read from a ".kbm" file. The default value is the reset map: size 0 means no
    map is loaded.
*/
struct ScalaKeyboardMap
{
    /** A mapping entry of a key that gets no scale degree ("x" in the file). */
    static constexpr int unmapped = -1;

    /** Map sizes above this are refused: real maps repeat every 128 keys or fewer, and this leaves
        room for a pattern spanning several keyboards or every degree of the largest scale kept. */
    static constexpr int maxSize = 2048;

    int size = 0;
    int firstNote = 0;
    int lastNote = 127;
    int middleNote = 60;
    int referenceNote = 69;            // may be negative
    double referenceFrequency = 440.0; // Hz, above 0
    int octaveDegree = 12;             // the scale degree taken as the formal octave
    /** Degrees of keys 0 to size - 1 of the map; keys beyond the stored entries are unmapped,
        as a file may leave trailing unmapped keys out. */
    std::vector<int> mapping;

    bool isLoaded() const noexcept { return size > 0; }

    /** The degree of map key 0 to size - 1, or unmapped. */
    int degreeOf(int key) const noexcept;

    /** Parses the text of a ".kbm" file. On failure returns nothing and sets problem to the line
        number and the reason. */
    static std::optional<ScalaKeyboardMap> parse(const juce::MemoryBlock& bytes, juce::String& problem);
};
} // namespace solmira::file
