/*
 * Converts preset information to and from a flat XML document whose root holds one text child per
 * field. createDocument builds the tree, and toText turns it into text through XmlTextFormat.
 * readText parses text and hands the tree to read, which fills only the fields whose children
 * exist.
 */
#include "file/container/PresetInformationXmlReaderWriter.h"

#include "base/XmlTagLookup.h"
#include "data/serialization/IntegerText.h"
#include "data/serialization/XmlTextFormat.h"

namespace solmira::file
{
namespace
{
constexpr const char* dataIdTag = "DataID";
constexpr const char* nameTag = "Name";
constexpr const char* authorTag = "Author";
constexpr const char* versionTag = "Version";
constexpr const char* numOfProgTag = "NumOfProg";
constexpr const char* dateTag = "Date";
constexpr const char* prefixTag = "Prefix";
constexpr const char* copyrightTag = "Copyright";

void addTextChild(juce::XmlElement& parent, const char* tag, const juce::String& text)
{
    parent.createNewChildElement(tag)->addTextElement(text);
}

// Leaves field as it was when the child is absent, so read keeps earlier values for missing tags;
// an empty child sets the field to an empty string.
void readChildText(const juce::XmlElement& document, const char* tag, juce::String& field)
{
    if (auto* child = base::findChildWithTag(document, tag))
        field = child->getAllSubText();
}
} // namespace

std::unique_ptr<juce::XmlElement>
PresetInformationXmlReaderWriter::createDocument(const data::PresetInformation& information)
{
    auto document = std::make_unique<juce::XmlElement>(rootTag);
    addTextChild(*document, dataIdTag, information.dataID);
    addTextChild(*document, nameTag, information.name);
    addTextChild(*document, authorTag, information.author);
    // Both numbers are written in decimal through juce::String, which IntegerText::parse reads
    // back on input.
    addTextChild(*document, versionTag, juce::String(information.version));
    addTextChild(*document, numOfProgTag, juce::String(information.numOfProg));
    addTextChild(*document, dateTag, information.date);
    addTextChild(*document, prefixTag, information.prefix);
    addTextChild(*document, copyrightTag, information.copyright);
    return document;
}

juce::String PresetInformationXmlReaderWriter::toText(const data::PresetInformation& information)
{
    return data::XmlTextFormat::toText(*createDocument(information));
}

bool PresetInformationXmlReaderWriter::read(const juce::XmlElement& document, data::PresetInformation& information)
{
    // The root is checked before any field is touched, so a foreign document leaves information
    // wholly unchanged.
    if (document.getTagName() != rootTag)
        return false;

    readChildText(document, dataIdTag, information.dataID);
    readChildText(document, nameTag, information.name);
    readChildText(document, authorTag, information.author);
    readChildText(document, dateTag, information.date);
    readChildText(document, prefixTag, information.prefix);
    readChildText(document, copyrightTag, information.copyright);

    if (auto* version = base::findChildWithTag(document, versionTag))
        information.version = data::IntegerText::parse(version->getAllSubText());

    // Unlike the other fields, a missing NumOfProg is not left as it was but set to
    // maximumProgramCount; a present "12" gives 12.
    auto* numOfProg = base::findChildWithTag(document, numOfProgTag);
    information.numOfProg = numOfProg != nullptr ? data::IntegerText::parse(numOfProg->getAllSubText())
                                                 : data::PresetInformation::maximumProgramCount;
    return true;
}

bool PresetInformationXmlReaderWriter::readText(const juce::String& text, data::PresetInformation& information)
{
    auto document = data::XmlTextFormat::parse(text);
    // Text that does not parse gives a null document and false, with information untouched.
    return document != nullptr && read(*document, information);
}
} // namespace solmira::file
