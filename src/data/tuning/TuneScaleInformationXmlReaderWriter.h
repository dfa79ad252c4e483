#pragma once

#include "data/tuning/TuneScaleInformation.h"

namespace solmira::data
{
/** The scale information document: root "solmira_TuneScaleInformation" with "Programmer" and
    "Comment". It is the information section of a serialized scale tuning and the ".TunS_info" entry
    of the file containers. The same document of the sibling instruments is read as well.
*/
class TuneScaleInformationXmlReaderWriter
{
public:
    static constexpr const char* rootTag = "solmira_TuneScaleInformation";
    static constexpr const char* felvaneRootTag = "felvane_TuneScaleInformation";
    static constexpr const char* belvarineRootTag = "belvarine_TuneScaleInformation";
    static constexpr const char* felvaneKtRootTag = "felvanekt_TuneScaleInformation";

    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const TuneScaleInformation& information);

    /** False, changing nothing, when the root is none of rootTag and the sibling instruments' roots
        "felvane_TuneScaleInformation", "belvarine_TuneScaleInformation" and
        "felvanekt_TuneScaleInformation"; a missing child keeps its text.
    */
    static bool read(const juce::XmlElement& root, TuneScaleInformation& information);

    /** Parses and reads a document text; false when it is not XML or is rejected. */
    static bool readText(const juce::String& text, TuneScaleInformation& information);
};
} // namespace solmira::data
