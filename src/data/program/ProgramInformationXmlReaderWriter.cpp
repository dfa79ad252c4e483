/*
 * Forwards a program's programmer and comment to ProgrammerCommentDocument under rootTag, so
 * writing, reading a parsed element and reading text share one document layout; both readers
 * accept that single root tag only.
 */
#include "data/program/ProgramInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"

namespace solmira::data
{
juce::String ProgramInformationXmlReaderWriter::toText(const ProgramInformation& information)
{
    return ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

bool ProgramInformationXmlReaderWriter::read(const juce::XmlElement& root, ProgramInformation& information)
{
    return ProgrammerCommentDocument::read(root, {rootTag}, information.programmer, information.comment);
}

bool ProgramInformationXmlReaderWriter::readText(const juce::String& text, ProgramInformation& information)
{
    return ProgrammerCommentDocument::readText(text, {rootTag}, information.programmer, information.comment);
}
} // namespace solmira::data
