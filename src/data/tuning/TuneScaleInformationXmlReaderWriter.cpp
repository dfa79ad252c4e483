#include "data/tuning/TuneScaleInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"
#include "data/serialization/XmlTextFormat.h"

namespace x40718_data
{
juce::String TuneScaleInformationXmlReaderWriter::toText(const TuneScaleInformation& information)
{
    return data::ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

bool TuneScaleInformationXmlReaderWriter::read(const juce::XmlElement& root, TuneScaleInformation& information)
{
    return data::ProgrammerCommentDocument::read(root, {rootTag, felvaneRootTag, belvarineRootTag, felvaneKtRootTag},
                                                 information.programmer, information.comment);
}

bool TuneScaleInformationXmlReaderWriter::readText(const juce::String& text, TuneScaleInformation& information)
{
    const auto root = data::XmlTextFormat::parse(text);
    return root != nullptr && read(*root, information);
}
} // namespace x40718_data
