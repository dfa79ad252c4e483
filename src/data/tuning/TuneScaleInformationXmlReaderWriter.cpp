/*
 * Turns the programmer and comment texts of a scale tuning into the information document and back,
 * passing the work to ProgrammerCommentDocument along with this document's root tags.
 */
#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"

namespace solmira::data
{
namespace
{
// Documents of the sibling instruments are read as ours.
const std::initializer_list<const char*> acceptedRootTags = {
    TuneScaleInformationXmlReaderWriter::rootTag, TuneScaleInformationXmlReaderWriter::felvaneRootTag,
    TuneScaleInformationXmlReaderWriter::belvarineRootTag, TuneScaleInformationXmlReaderWriter::felvaneKtRootTag};
} // namespace

juce::String TuneScaleInformationXmlReaderWriter::toText(const TuneScaleInformation& information)
{
    // Only rootTag is written, so a document read under a sibling instrument's root is saved back
    // under ours.
    return ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

bool TuneScaleInformationXmlReaderWriter::read(const juce::XmlElement& root, TuneScaleInformation& information)
{
    // A root in acceptedRootTags is accepted; any other root returns false and leaves both texts
    // as they were.
    return ProgrammerCommentDocument::read(root, acceptedRootTags, information.programmer, information.comment);
}

bool TuneScaleInformationXmlReaderWriter::readText(const juce::String& text, TuneScaleInformation& information)
{
    return ProgrammerCommentDocument::readText(text, acceptedRootTags, information.programmer, information.comment);
}
} // namespace solmira::data
