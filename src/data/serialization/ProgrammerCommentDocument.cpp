#include "data/serialization/ProgrammerCommentDocument.h"

#include "base/XmlTagLookup.h"
#include "data/serialization/XmlTextWriter.h"

namespace data
{
namespace
{
constexpr const char* programmerTag = "Programmer";
constexpr const char* commentTag = "Comment";
} // namespace

juce::String ProgrammerCommentDocument::toText(const char* rootTag, const juce::String& programmer,
                                               const juce::String& comment)
{
    XmlTextWriter writer(rootTag);
    writer.textElement(programmerTag, programmer);
    writer.textElement(commentTag, comment);
    return writer.toText();
}

bool ProgrammerCommentDocument::read(const juce::XmlElement& root, std::initializer_list<const char*> acceptedRootTags,
                                     juce::String& programmer, juce::String& comment)
{
    bool accepted = false;
    for (const auto* tag : acceptedRootTags)
        accepted = accepted || root.getTagName() == tag;
    if (!accepted)
        return false;

    if (const auto* child = file::findChildWithTag(root, programmerTag))
        programmer = child->getAllSubText();
    if (const auto* child = file::findChildWithTag(root, commentTag))
        comment = child->getAllSubText();
    return true;
}
} // namespace data
