/*
 * Converts live sets to and from their XML document. toText writes every bank and entry in order
 * through XmlTextWriter. read walks the root's children by position and fills entries through
 * setEntry, and readText parses the text first.
 */
#include "data/library/LiveSetDataXmlReaderWriter.h"

#include "data/serialization/IntegerText.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/serialization/XmlTextWriter.h"

namespace solmira::data
{
juce::String LiveSetDataXmlReaderWriter::toText(const LiveSetData& liveSets)
{
    XmlTextWriter writer(rootTag);
    for (int set = 0; set < LiveSetData::liveSetCount; ++set)
    {
        writer.openElement(bankTag);
        for (int entry = 0; entry < LiveSetData::entriesPerLiveSet; ++entry)
            writer.textElement(dataTag, juce::String(liveSets.entry(set, entry)));
        writer.closeElement();
    }
    return writer.toText();
}

bool LiveSetDataXmlReaderWriter::read(const juce::XmlElement& root, LiveSetData& liveSets)
{
    if (root.getTagName() != rootTag)
        return false;

    // Tags are matched exactly; the framework's own tag lookup ignores case.
    int set = 0;
    // set advances only past Bank children, so other elements between banks do not shift which
    // live set a bank fills.
    for (const auto* bank : root.getChildIterator())
    {
        if (set >= LiveSetData::liveSetCount)
            break;
        if (bank->getTagName() != bankTag)
            continue;

        int entry = 0;
        for (const auto* slot : bank->getChildIterator())
        {
            if (entry >= LiveSetData::entriesPerLiveSet)
                break;
            if (slot->getTagName() == dataTag)
                liveSets.setEntry(set, entry++, IntegerText::parse(slot->getAllSubText()));
        }
        ++set;
    }
    // A matching root is enough for true, even with no Bank children at all.
    return true;
}

bool LiveSetDataXmlReaderWriter::readText(const juce::String& text, LiveSetData& liveSets)
{
    const auto root = XmlTextFormat::parse(text);
    return root != nullptr && read(*root, liveSets);
}
} // namespace solmira::data
