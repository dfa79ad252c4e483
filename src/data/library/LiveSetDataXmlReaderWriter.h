#pragma once

#include "data/library/LiveSetData.h"

#include <memory>

namespace solmira::data
{
/** The live set document: root "solmira_Liveset" with four "Bank" children, bank 0 first, each with
    eight "Data" children, slot 0 first, each holding a program number as a decimal integer. It is
    the section of a serialized live set block and the "LivesetData.lvs_data" entry of a library file.
*/
class LiveSetDataXmlReaderWriter
{
public:
    static constexpr const char* rootTag = "solmira_Liveset";
    static constexpr const char* bankTag = "Bank";
    static constexpr const char* dataTag = "Data";

    /** The document text in the system's XML text format, without a terminating NUL. */
    static juce::String toText(const LiveSetData& liveSets);

    /** False, changing nothing, when the root is not rootTag. Otherwise the "Bank" children in
        document order are live sets 0 to 3 and their "Data" children entries 0 to 7; each text is
        read like C's atoi ("abc" is 0). Further banks and entries are ignored, missing ones keep
        their values.
    */
    static bool read(const juce::XmlElement& root, LiveSetData& liveSets);

    /** Parses and reads a document text; false when it is not XML or is rejected. */
    static bool readText(const juce::String& text, LiveSetData& liveSets);
};
} // namespace solmira::data
