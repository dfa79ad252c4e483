/*
 * Maps the programmer and comment texts of an octave tuning to and from the shared
 * programmer/comment document. Writing always uses this system's own root tag, while both reading
 * paths accept that tag and the three sibling roots listed in acceptedRootTags.
 */
#include "data/tuning/TuneOctInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"

namespace solmira::data
{
namespace
{
// Documents of the sibling instruments are read as ours.
const std::initializer_list<const char*> acceptedRootTags = {
    TuneOctInformationXmlReaderWriter::rootTag, TuneOctInformationXmlReaderWriter::felvaneRootTag,
    TuneOctInformationXmlReaderWriter::belvarineRootTag, TuneOctInformationXmlReaderWriter::felvaneKtRootTag};
} // namespace

juce::String TuneOctInformationXmlReaderWriter::toText(const TuneOctInformation& information)
{
    // The document is written under rootTag only, never under a sibling's root.
    return ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

bool TuneOctInformationXmlReaderWriter::read(const juce::XmlElement& root, TuneOctInformation& information)
{
    // The root check and the copying of both children are left to ProgrammerCommentDocument.
    return ProgrammerCommentDocument::read(root, acceptedRootTags, information.programmer, information.comment);
}

bool TuneOctInformationXmlReaderWriter::readText(const juce::String& text, TuneOctInformation& information)
{
    // Parsing and the root check happen together, with the same accepted roots as read.
    return ProgrammerCommentDocument::readText(text, acceptedRootTags, information.programmer, information.comment);
}
} // namespace solmira::data
