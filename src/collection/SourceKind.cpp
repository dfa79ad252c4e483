/*
 * Maps each source kind to its word through one table, which is read in both directions.
 */
#include "collection/SourceKind.h"

namespace solmira::collection
{
namespace
{
constexpr struct
{
    SourceKind kind;
    const char* name;
} kindNames[] = {
    {SourceKind::library, "library"},     {SourceKind::preset, "preset"},
    {SourceKind::programFile, "program"}, {SourceKind::earlierEditorLibrary, "earlier-editor"},
    {SourceKind::reception, "reception"}, {SourceKind::backup, "backup"},
};
} // namespace

juce::String nameOf(SourceKind kind)
{
    for (const auto& entry : kindNames)
        if (entry.kind == kind)
            return entry.name;
    // A value that matches no entry of the table yields "unknown".
    return "unknown";
}

bool parseSourceKind(const juce::String& word, SourceKind& kind)
{
    for (const auto& entry : kindNames)
        if (word == entry.name)
        {
            kind = entry.kind;
            return true;
        }
    return false;
}
} // namespace solmira::collection
