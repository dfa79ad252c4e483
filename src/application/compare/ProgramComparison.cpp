/*
 * Builds the comparison rows for two programs from their stored records and texts. Rows come in a
 * fixed order: the three parameter table sections in the order of tableParts, then the programmer
 * and comment texts, then runs of bytes no table row covers. A difference is decided on the stored
 * bytes or the texts, never on the display text. The map of covered bytes is computed once and
 * kept for every later comparison.
 */
#include "application/compare/ProgramComparison.h"

#include "data/program/ProgramParameterTable.h"
#include "localisation/LocalisationTable.h"

#include <array>

namespace solmira::application
{
namespace
{
using data::ProgramParameterTable;
using data::ProgramRecordLayout;
using Part = ProgramComparisonRow::Part;
using Record = ProgramRecordLayout::Record;

// The position in this array is also the section index handed to findSection, so the parts follow
// the table's section order.
constexpr Part tableParts[] = {Part::common, Part::mainTimbre, Part::subTimbre};

/** Which record bytes a row of the tables covers, both bytes of a two-byte row included. */
std::array<bool, ProgramRecordLayout::recordSize> describedBytes()
{
    // Starts all false; a byte becomes true once any row of any section covers it.
    std::array<bool, ProgramRecordLayout::recordSize> described{};
    for (int sectionIndex = 0; sectionIndex < static_cast<int>(std::size(tableParts)); ++sectionIndex)
    {
        const auto* section = ProgramParameterTable::findSection(sectionIndex);
        for (int number = 0; number < section->rowCount; ++number)
        {
            const auto& row = section->rows[number];
            for (int byte = 0; byte < row.byteCount; ++byte)
                described[section->base + row.offset + static_cast<std::size_t>(byte)] = true;
        }
    }
    return described;
}

juce::String hexBytes(const Record& record, std::size_t start, std::size_t count)
{
    return juce::String::toHexString(record.data() + start, static_cast<int>(count)).toUpperCase();
}

bool sameBytes(const Record& first, const Record& second, std::size_t start, std::size_t count)
{
    return std::equal(first.begin() + static_cast<std::ptrdiff_t>(start),
                      first.begin() + static_cast<std::ptrdiff_t>(start + count),
                      second.begin() + static_cast<std::ptrdiff_t>(start));
}

/** The display text, and for a two-byte row the stored bytes, which the text reads only the first of. */
juce::String rowText(const Record& record, data::ParameterId id, const data::ParameterDescriptor& row,
                     std::size_t start)
{
    const auto text = data::ProgramData::parameterText(record, id);
    return row.byteCount == 2 ? text + "  [" + hexBytes(record, start, 2) + "]" : text;
}

void addTableRows(std::vector<ProgramComparisonRow>& rows, const Record& first, const Record& second)
{
    for (int sectionIndex = 0; sectionIndex < static_cast<int>(std::size(tableParts)); ++sectionIndex)
    {
        const auto* section = ProgramParameterTable::findSection(sectionIndex);
        for (int number = 0; number < section->rowCount; ++number)
        {
            const auto& row = section->rows[number];
            // The same id is used for both records, so both texts are read through the same table
            // row.
            const data::ParameterId id(sectionIndex, number);
            const auto start = section->base + row.offset;
            rows.push_back({tableParts[sectionIndex], row.name, rowText(first, id, row, start),
                            rowText(second, id, row, start), !sameBytes(first, second, start, row.byteCount)});
        }
    }
}

void addUndescribedRuns(std::vector<ProgramComparisonRow>& rows, const Record& first, const Record& second)
{
    // Static: computed on the first call only and kept for every later comparison.
    static const auto described = describedBytes();
    std::size_t offset = 0;
    while (offset < described.size())
    {
        if (described[offset])
        {
            ++offset;
            continue;
        }
        auto end = offset;
        // A run stops at the next covered byte, at the record's end or after bytesPerRun bytes;
        // nine uncovered bytes from offset 332 give the rows "332-339" and "340".
        while (end < described.size() && !described[end] && end - offset < ProgramComparison::bytesPerRun)
            ++end;
        const auto count = end - offset;
        const auto name = count == 1 ? juce::String(offset) : juce::String(offset) + "-" + juce::String(end - 1);
        rows.push_back({Part::undescribedBytes, name, hexBytes(first, offset, count), hexBytes(second, offset, count),
                        !sameBytes(first, second, offset, count)});
        // Continuing from end keeps runs contiguous, so a long uncovered stretch is split into
        // consecutive rows.
        offset = end;
    }
}
} // namespace

std::vector<ProgramComparisonRow> ProgramComparison::compare(const data::ProgramData& first,
                                                             const data::ProgramData& second)
{
    std::vector<ProgramComparisonRow> rows;
    const auto& firstRecord = first.getRecord();
    const auto& secondRecord = second.getRecord();
    addTableRows(rows, firstRecord, secondRecord);
    // Texts differ when their strings are unequal; their row names are localised here, while table
    // rows keep the table's name.
    const auto addText = [&](const char* nameId, const juce::String& firstText, const juce::String& secondText)
    {
        rows.push_back(
            {Part::texts, localisation::getLocalisedString(nameId), firstText, secondText, firstText != secondText});
    };
    addText("CompareProgrammer", first.information.programmer, second.information.programmer);
    addText("CompareComment", first.information.comment, second.information.comment);
    addUndescribedRuns(rows, firstRecord, secondRecord);
    return rows;
}
} // namespace solmira::application
