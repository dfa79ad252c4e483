/*
 * Converts the live sets to and from an XML document: a root with one bank element per live set,
 * each holding one data element per entry as decimal text. Writing always emits all four banks of
 * eight. Reading fills banks and entries in document order and leaves positions the document omits
 * untouched.
 */
#include "data/library/FavoriteDataXmlReaderWriter.h"

#include "data/serialization/IntegerText.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/serialization/XmlTextWriter.h"

namespace x40718_data
{
juce::String FavoriteDataXmlReaderWriter::toText(const FavoriteData& liveSets)
{
    data::XmlTextWriter writer(rootTag);
    for (int set = 0; set < FavoriteData::liveSetCount; ++set)
    {
        writer.openElement(bankTag);
        for (int entry = 0; entry < FavoriteData::entriesPerLiveSet; ++entry)
            writer.textElement(dataTag, juce::String(liveSets.entry(set, entry)));
        writer.closeElement();
    }
    return writer.toText();
}

bool FavoriteDataXmlReaderWriter::read(const juce::XmlElement& root, FavoriteData& liveSets)
{
    if (root.getTagName() != rootTag)
        return false;

    // Tags are matched exactly; the framework's own tag lookup ignores case.
    int set = 0;
    for (const auto* bank : root.getChildIterator())
    {
        // Banks beyond the fourth are ignored.
        if (set >= FavoriteData::liveSetCount)
            break;
        // A foreign child is skipped without using up a live set, so bank order, not child
        // position, picks the set.
        if (bank->getTagName() != bankTag)
            continue;

        int entry = 0;
        for (const auto* slot : bank->getChildIterator())
        {
            if (entry >= FavoriteData::entriesPerLiveSet)
                break;
            // Only data elements advance the entry counter, and any beyond the eighth are dropped.
            if (slot->getTagName() == dataTag)
                liveSets.setEntry(set, entry++, data::IntegerText::parse(slot->getAllSubText()));
        }
        ++set;
    }
    return true;
}

bool FavoriteDataXmlReaderWriter::readText(const juce::String& text, FavoriteData& liveSets)
{
    const auto root = data::XmlTextFormat::parse(text);
    return root != nullptr && read(*root, liveSets);
}
} // namespace x40718_data
