#pragma once

#include "data/tuning/TuneOctInformation.h"

namespace solmira::data
{
/** The octave information document: root "solmira_TuneOctInformation" with "Programmer" and
    "Comment". It is the information section of a serialized octave tuning and the ".TunO_info" entry
    of the file containers. The same document of the sibling instruments is read as well.
*/
class TuneOctInformationXmlReaderWriter
{
public:
    static constexpr const char* rootTag = "solmira_TuneOctInformation";
    static constexpr const char* felvaneRootTag = "felvane_TuneOctInformation";
    static constexpr const char* belvarineRootTag = "belvarine_TuneOctInformation";
    static constexpr const char* felvaneKtRootTag = "felvanekt_TuneOctInformation";

    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const TuneOctInformation& information);

    /** False, changing nothing, when the root is none of rootTag and the sibling instruments' roots
        "felvane_TuneOctInformation", "belvarine_TuneOctInformation" and
        "felvanekt_TuneOctInformation"; a missing child keeps its text.
    */
    static bool read(const juce::XmlElement& root, TuneOctInformation& information);

    /** Parses and reads a document text; false when it is not XML or is rejected. */
    static bool readText(const juce::String& text, TuneOctInformation& information);
};
} // namespace solmira::data
