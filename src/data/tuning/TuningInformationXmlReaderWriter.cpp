/*
 * Converts a tuning's programmer and comment texts to and from its information document through
 * ProgrammerCommentDocument; TuningKind supplies the root tags separately for scale and octave
 * tunings.
 */
#include "data/tuning/TuningInformationXmlReaderWriter.h"

#include "data/serialization/ProgrammerCommentDocument.h"

namespace solmira::data
{
namespace
{
// Documents of the sibling instruments are read as ours.
template <class Tuning>
const std::initializer_list<const char*> acceptedRootTags = {
    TuningKind<Tuning>::rootTag, TuningKind<Tuning>::felvaneRootTag, TuningKind<Tuning>::belvarineRootTag,
    TuningKind<Tuning>::felvaneKtRootTag};
} // namespace

template <class Tuning> juce::String TuningInformationXmlReaderWriter<Tuning>::toText(const Information& information)
{
    // Only our own root is written; the sibling roots are accepted on reading but never produced.
    return ProgrammerCommentDocument::toText(rootTag, information.programmer, information.comment);
}

template <class Tuning>
bool TuningInformationXmlReaderWriter<Tuning>::read(const juce::XmlElement& root, Information& information)
{
    // acceptedRootTags<Tuning> holds only the roots of this tuning type, so a scale reader rejects
    // an octave document and the reverse.
    return ProgrammerCommentDocument::read(root, acceptedRootTags<Tuning>, information.programmer, information.comment);
}

template <class Tuning>
bool TuningInformationXmlReaderWriter<Tuning>::readText(const juce::String& text, Information& information)
{
    return ProgrammerCommentDocument::readText(text, acceptedRootTags<Tuning>, information.programmer,
                                               information.comment);
}

// Definitions for the header's extern declarations; other files link against these.
template class TuningInformationXmlReaderWriter<TuneScaleData>;
template class TuningInformationXmlReaderWriter<TuneOctData>;
} // namespace solmira::data
