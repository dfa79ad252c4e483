#pragma once

#include "data/tuning/TuneOctInformation.h"
#include "data/tuning/TuneScaleInformation.h"
#include "data/tuning/TuningKind.h"

namespace solmira::data
{
/** The information document of a user tuning: root "solmira_TuneScaleInformation" or
    "solmira_TuneOctInformation" with "Programmer" and "Comment". It is the information section of
    a serialized tuning and the ".TunS_info" or ".TunO_info" entry of the file containers. The same
    document of the sibling instruments ("felvane_…", "belvarine_…", "felvanekt_…") is read as well.
    Instantiated for TuneScaleData and TuneOctData only.
*/
template <class Tuning> class TuningInformationXmlReaderWriter
{
public:
    using Information = typename TuningKind<Tuning>::Information;

    static constexpr const char* rootTag = TuningKind<Tuning>::rootTag;

    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const Information& information);

    /** False, changing nothing, when the root is none of ours and the sibling instruments'; a
        missing child keeps its text. */
    static bool read(const juce::XmlElement& root, Information& information);

    /** Parses and reads a document text; false when it is not XML or is rejected. */
    static bool readText(const juce::String& text, Information& information);
};

extern template class TuningInformationXmlReaderWriter<TuneScaleData>;
extern template class TuningInformationXmlReaderWriter<TuneOctData>;

using TuneScaleInformationXmlReaderWriter = TuningInformationXmlReaderWriter<TuneScaleData>;
using TuneOctInformationXmlReaderWriter = TuningInformationXmlReaderWriter<TuneOctData>;
} // namespace solmira::data
