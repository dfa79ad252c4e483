/*
 * Writes the programmer and comment document through the XML text writer and reads it back in two
 * ways. For each accepted root tag, readText first builds the empty document that toText writes
 * for that tag. It cuts that document into the fixed text before, between and after the two
 * contents and matches the input against those pieces. It then decodes the two contents itself.
 * When no tag matches, or a content holds something decodeWrittenContent does not handle, the text
 * goes through the XML parser and the tree is read with read.
 */
#include "data/serialization/ProgrammerCommentDocument.h"

#include "base/XmlTagLookup.h"
#include "data/serialization/XmlTextFormat.h"
#include "data/serialization/XmlTextWriter.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace solmira::data
{
namespace
{
constexpr const char* programmerTag = "Programmer";
constexpr const char* commentTag = "Comment";

// A Unicode scalar value: nonzero, inside the code space and outside the surrogate range, so a
// reference such as "&#55296;" is refused.
bool isCharacter(juce::uint32 codePoint) noexcept
{
    return codePoint > 0 && codePoint <= 0x10ffff && (codePoint < 0xd800 || codePoint > 0xdfff);
}

// The content of an element as the framework's parser reads it, for the escapes that our writer
// makes: nothing for anything else, which is then left to the parser.
std::optional<juce::String> decodeWrittenContent(std::string_view raw)
{
    constexpr std::pair<std::string_view, char> namedEntities[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&gt;", '>'}, {"&lt;", '<'}};
    // Seven digits reach 9999999, which covers the top code point 1114111 and keeps codePoint far
    // below the 32-bit limit.
    constexpr size_t maxReferenceDigits = 7;

    std::string decoded;
    decoded.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        const char c = raw[i];
        if (c == '\r')
        {
            // The parser reads CR LF and a lone CR as LF.
            decoded.push_back('\n');
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            continue;
        }
        if (c != '&')
        {
            decoded.push_back(c);
            continue;
        }

        const auto rest = raw.substr(i);
        bool named = false;
        for (const auto& [entity, character] : namedEntities)
        {
            if (rest.substr(0, entity.size()) == entity)
            {
                decoded.push_back(character);
                // Moves i to the entity's last character, and the loop's ++i steps past it: for
                // "&amp;" i moves by 4, then by 1.
                i += entity.size() - 1;
                named = true;
                break;
            }
        }
        if (named)
            continue;

        // A decimal character reference, "&#" digits ";".
        if (rest.substr(0, 2) != "&#")
            return std::nullopt;
        // end indexes into rest, so the digits start at 2, just after "&#".
        size_t end = 2;
        juce::uint32 codePoint = 0;
        while (end < rest.size() && end - 2 < maxReferenceDigits && rest[end] >= '0' && rest[end] <= '9')
            codePoint = codePoint * 10 + static_cast<juce::uint32>(rest[end++] - '0');
        // Refuses "&#;", a reference that meets the content's end or an eighth digit before its
        // ';', and any code point that isCharacter rejects.
        if (end == 2 || end >= rest.size() || rest[end] != ';' || !isCharacter(codePoint))
            return std::nullopt;
        // The code point is appended as UTF-8 bytes, so decoded stays one UTF-8 byte string for
        // fromUTF8 at the end.
        decoded.append(juce::String::charToString(static_cast<juce::juce_wchar>(codePoint)).toStdString());
        // i lands on the ';' and the loop's ++i steps past it: for "&#65;" end is 4, so i moves by
        // 5 in all.
        i += end;
    }

    // The parser drops a content of white space only; what is white space beyond ASCII is left to it.
    const bool visible = std::any_of(decoded.begin(), decoded.end(), [](char c) { return c > ' ' && c < 0x7f; });
    // An empty content stays valid and reads as an empty string; only non-empty content without a
    // visible ASCII character is left to the parser.
    if (!decoded.empty() && !visible)
        return std::nullopt;
    return juce::String::fromUTF8(decoded.data(), static_cast<int>(decoded.size()));
}

// The programmer and comment of a text in the written form of toText with the given root.
std::optional<std::pair<juce::String, juce::String>> readWrittenForm(std::string_view text, const char* rootTag)
{
    // The written form of empty texts, cut around the places of the two texts.
    const auto skeleton = ProgrammerCommentDocument::toText(rootTag, {}, {}).toStdString();
    // Cutting the skeleton at the two closing tags gives the fixed text before the programmer
    // content, between the two contents, and from the comment's end onward.
    const auto programmerEnd = skeleton.find(std::string("</") + programmerTag);
    const auto commentEnd = skeleton.find(std::string("</") + commentTag);
    const auto beforeProgrammer = std::string_view(skeleton).substr(0, programmerEnd);
    const auto betweenTexts = std::string_view(skeleton).substr(programmerEnd, commentEnd - programmerEnd);
    const auto afterComment = std::string_view(skeleton).substr(commentEnd);

    if (text.substr(0, beforeProgrammer.size()) != beforeProgrammer)
        return std::nullopt;
    text.remove_prefix(beforeProgrammer.size());
    // A written content holds no raw '<' (the decoder only knows "&lt;" for it), so the first '<'
    // ends the programmer text.
    const auto programmerLength = text.find('<');
    if (programmerLength == std::string_view::npos ||
        text.substr(programmerLength, betweenTexts.size()) != betweenTexts)
        return std::nullopt;
    const auto commentStart = programmerLength + betweenTexts.size();
    // The comment is whatever lies between commentStart and the fixed tail. The min keeps the
    // subtraction at zero or more when the rest is shorter than the tail, and the comparison below
    // then fails.
    const auto commentLength = text.size() - commentStart - std::min(text.size() - commentStart, afterComment.size());
    if (text.substr(commentStart + commentLength) != afterComment ||
        text.substr(commentStart, commentLength).find('<') != std::string_view::npos)
        return std::nullopt;

    auto programmer = decodeWrittenContent(text.substr(0, programmerLength));
    auto comment = decodeWrittenContent(text.substr(commentStart, commentLength));
    if (!programmer || !comment)
        return std::nullopt;
    return std::make_pair(std::move(*programmer), std::move(*comment));
}
} // namespace

// Both elements are always written, programmer first, which is the order that readWrittenForm
// relies on when it cuts the skeleton.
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

    if (const auto* child = base::findChildWithTag(root, programmerTag))
        programmer = child->getAllSubText();
    if (const auto* child = base::findChildWithTag(root, commentTag))
        comment = child->getAllSubText();
    return true;
}

bool ProgrammerCommentDocument::readText(const juce::String& text, std::initializer_list<const char*> acceptedRootTags,
                                         juce::String& programmer, juce::String& comment)
{
    // The view runs over the String's UTF-8 bytes up to the first NUL, so the fast path compares
    // bytes with the writer's output.
    const std::string_view utf8(text.toRawUTF8());
    // Root tags are tried in the caller's order, and the first whose written form fits supplies
    // both texts.
    for (const auto* rootTag : acceptedRootTags)
    {
        if (auto texts = readWrittenForm(utf8, rootTag))
        {
            programmer = std::move(texts->first);
            comment = std::move(texts->second);
            return true;
        }
    }
    // Any text not in the exact written form, such as one with another element order or an entity
    // outside the four named ones, goes through the full parser.
    const auto root = XmlTextFormat::parse(text);
    return root != nullptr && read(*root, acceptedRootTags, programmer, comment);
}
} // namespace solmira::data
