#include "data/tuning/TuneOctInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"
#include "data/serialization/XmlTextFormat.h"

namespace x40718_data
{
juce::String TuneOctInformationXmlReaderWriter::toText(const TuneOctInformation& information)
{
    return data::ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

bool TuneOctInformationXmlReaderWriter::read(const juce::XmlElement& root, TuneOctInformation& information)
{
    return data::ProgrammerCommentDocument::read(root, {rootTag, felvaneRootTag, belvarineRootTag, felvaneKtRootTag},
                                                 information.programmer, information.comment);
}

bool TuneOctInformationXmlReaderWriter::readText(const juce::String& text, TuneOctInformation& information)
{
    const auto root = data::XmlTextFormat::parse(text);
    return root != nullptr && read(*root, information);
}
} // namespace x40718_data
