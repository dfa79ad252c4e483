#pragma once

#include "Setting.h"

#include "data/program/ProgramRecordLayout.h"

#include <juce_core/juce_core.h>

/** Sets the parameters of one program record row by row, as the parameter tables describe them,
    and collects every setting that falls outside its row.

    The tables read only the first byte of a two-byte row. The instrument keeps the whole value
    there, little-endian, as the initial record shows (cutoff FF 03 is 1023, tempo B0 04 is 1200),
    and a signed row counts from its minimum: the initial record's neutral octave is 02 and its
    neutral envelope amounts are 00 02. The builder writes values that way.
*/
class ProgramBuilder
{
public:
    using Record = solmira::data::ProgramRecordLayout::Record;
    using Recipe = void (*)(ProgramBuilder&);

    /** Starts from the initial program record, with the rows it leaves outside their ranges set
        to neutral values and both timbres alike.
    */
    ProgramBuilder();

    /** Applies the settings in order; a later setting of the same row wins. While a sub timbre
        recipe runs (designSub), main timbre rows are written to the sub timbre.
    */
    void apply(const Settings& settings);
    void apply(const Setting& setting);

    /** Runs the recipe on the sub timbre, which then no longer mirrors the main one. */
    void designSub(Recipe recipe);

    /** The record: the sub timbre is a copy of the main timbre unless it was designed or set. */
    Record finish() const;

    /** One line for every setting that named no row, fell outside its row's range or chose a
        text the row cannot show; empty when all went in.
    */
    const juce::StringArray& getProblems() const noexcept { return problems; }

private:
    void set(solmira::data::ParameterId id, int value);
    void choose(solmira::data::ParameterId id, const juce::String& entry);
    solmira::data::ParameterId target(solmira::data::ParameterId id) const noexcept;
    static void mirrorMainInSub(Record& target);

    Record record;
    bool onSub = false;
    bool subDesigned = false;
    juce::StringArray problems;
};
