#include "data/program/ProgramInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"

namespace x40718_data
{
juce::String ProgramInformationXmlReaderWriter::toText(const ProgramInformation& information)
{
    return data::ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

bool ProgramInformationXmlReaderWriter::read(const juce::XmlElement& root, ProgramInformation& information)
{
    return data::ProgrammerCommentDocument::read(root, {rootTag}, information.programmer, information.comment);
}

bool ProgramInformationXmlReaderWriter::readText(const juce::String& text, ProgramInformation& information)
{
    return data::ProgrammerCommentDocument::readText(text, {rootTag}, information.programmer, information.comment);
}
} // namespace x40718_data
