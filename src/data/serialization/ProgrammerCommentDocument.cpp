#include "data/serialization/ProgrammerCommentDocument.h"

#include "base/XmlTagLookup.h"

namespace data
{
namespace
{
constexpr const char* programmerTag = "Programmer";
constexpr const char* commentTag = "Comment";
} // namespace

std::unique_ptr<juce::XmlElement> ProgrammerCommentDocument::create(const juce::String& rootTag,
                                                                    const juce::String& programmer,
                                                                    const juce::String& comment)
{
    auto root = std::make_unique<juce::XmlElement>(rootTag);
    root->createNewChildElement(programmerTag)->addTextElement(programmer);
    root->createNewChildElement(commentTag)->addTextElement(comment);
    return root;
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
