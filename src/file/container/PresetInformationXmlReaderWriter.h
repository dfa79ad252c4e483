#pragma once

#include "data/library/PresetInformation.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace solmira::file
{
/** The preset information document ("PresetInformation.xml"): root "solmira_Preset" with
    "DataID", "Name", "Author", "Version", "NumOfProg", "Date", "Prefix" and "Copyright".
*/
class PresetInformationXmlReaderWriter
{
public:
    static constexpr const char* rootTag = "solmira_Preset";

    /** The document of the information, every child present (empty texts as an opening and a
        closing tag). */
    static std::unique_ptr<juce::XmlElement> createDocument(const data::PresetInformation& information);

    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const data::PresetInformation& information);

    /** Fills information from a parsed document; false (information unchanged) when the root is not
        "solmira_Preset". Missing text children leave their fields unchanged; "Version" and
        "NumOfProg" are read like the C function atoi, and a missing "NumOfProg" reads as 500.
    */
    static bool read(const juce::XmlElement& document, data::PresetInformation& information);

    /** Parses and reads a document text; false when it is not XML or is rejected. */
    static bool readText(const juce::String& text, data::PresetInformation& information);
};
} // namespace solmira::file
