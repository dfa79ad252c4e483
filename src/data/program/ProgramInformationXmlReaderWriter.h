#pragma once

#include "data/program/ProgramInformation.h"

namespace solmira::data
{
/** The program information document: root "solmira_ProgramInformation" with "Programmer" and
    "Comment". It is the information section of a serialized program and the ".prog_info" entry of
    the file containers.
*/
class ProgramInformationXmlReaderWriter
{
public:
    static constexpr const char* rootTag = "solmira_ProgramInformation";

    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const ProgramInformation& information);

    /** False, changing nothing, when the root is not rootTag; a missing child keeps its text. */
    static bool read(const juce::XmlElement& root, ProgramInformation& information);

    /** Parses and reads a document text; false when it is not XML or is rejected. */
    static bool readText(const juce::String& text, ProgramInformation& information);
};
} // namespace solmira::data
