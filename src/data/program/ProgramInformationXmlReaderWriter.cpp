#include "data/program/ProgramInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"
#include "data/serialization/XmlTextFormat.h"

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
    const auto root = data::XmlTextFormat::parse(text);
    return root != nullptr && read(*root, information);
}
} // namespace x40718_data
