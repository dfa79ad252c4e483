/*
 * Parses a unit package's JSON manifest into the 1024-byte unit header. parseUnitManifest clears
 * the message and runs parse. Any exception becomes the message with an empty result, whether it
 * is a ManifestError from the checks or a Boost error for malformed JSON or a missing or
 * unconvertible path. parse bounds size and nesting before reading the JSON. It then writes the
 * target, API version, developer id, unit id, version and name, and reads parameter descriptors
 * for the oscillator module only. Clipped-name warnings build up in the message and survive only
 * if the parse succeeds.
 */
#include "file/unit/UnitManifestParser.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/regex.hpp>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace solmira::file
{
namespace
{
using Tree = boost::property_tree::ptree;
using Layout = UnitHeaderLayout;

// Real manifests are a few hundred bytes; the JSON reader recurses once per nesting level.
constexpr size_t maxManifestSize = 64 * 1024;
// Checked by nestingOf before read_json, so deep input fails before recursion.
constexpr int maxNesting = 16;
// Keeps each version component within one byte of the packed value.
constexpr int maxVersionComponent = 99;
// Keeps parameter limits within a signed byte.
constexpr int parameterLimit = 100;

/** Ends the parse with its text as the message; used only inside this file. */
class ManifestError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The deepest nesting of arrays and objects, outside strings.
int nestingOf(const std::string& text)
{
    // Skips the character after a backslash inside a string, so an escaped quote does not end it;
    // {"a":[1]} gives 2, and brackets inside strings count for nothing.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

int indexIn(const std::string& value, const char* const* names, int count)
{
    // Exact, case-sensitive match; -1 when the value is not listed.
    for (int i = 0; i < count; ++i)
        if (value == names[i])
            return i;
    return -1;
}

// A decimal integer that fills the whole text, or nothing; no wrap-around of negative values.
std::optional<long long> integerOf(const std::string& text)
{
    // from_chars accepts no leading '+' or space; the whole text must be used, and an out-of-range
    // value fails instead of wrapping, so "-5" stays -5 and "4294967296" reaches the range check.
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

juce::uint32 readUnsigned32(const Tree& root, const char* path)
{
    // Missing or non-text paths throw from get and end the parse through the generic catch.
    const auto text = root.get<std::string>(path);
    const auto value = integerOf(text);
    if (!value || *value < 0 || *value > 0xffffffffLL)
        throw ManifestError(std::string("Invalid ") + path + " value. Expected an integer from 0 to 4294967295. (" +
                            text + ")");
    return static_cast<juce::uint32>(*value);
}

// "major.minor-patch" packed as major × 65536 + minor × 256 + patch.
juce::uint32 readVersion(const Tree& root, const char* path, bool wholeText, const std::string& formatError,
                         const std::string& rangeError)
{
    // The API version may sit inside longer text, found by regex_search, while the unit version
    // must be the whole text.
    static const boost::regex pattern("([0-9]+)[.]([0-9]+)-([0-9]+)");
    const auto text = root.get<std::string>(path);
    boost::smatch match;
    const bool matched =
        wholeText ? boost::regex_match(text, match, pattern) : boost::regex_search(text, match, pattern);
    if (!matched)
        throw ManifestError(formatError + " (" + text + ") : expected major.minor-patch, such as 1.2-0");

    // Each component takes one byte: "1.2-3" packs as 65536 + 512 + 3 = 66051.
    juce::uint32 packed = 0;
    for (int component = 1; component <= 3; ++component)
    {
        const auto value = integerOf(match[component].str());
        // Components are digits only, so never negative; one above 99, or too long to convert,
        // gives the range error.
        if (!value || *value > maxVersionComponent)
            throw ManifestError(rangeError + " (" + text + ")");
        packed = (packed << 8) | static_cast<juce::uint32>(*value);
    }
    return packed;
}

bool isPrintableAscii(const std::string& text)
{
    // Requires at least one character, so an empty name fails.
    static const boost::regex pattern("([\\x20-\\x7E]+)");
    return boost::regex_match(text, pattern);
}

void addWarning(juce::String& message, const juce::String& warning)
{
    // A newline goes only between warnings, not before the first.
    if (message.isNotEmpty())
        message << "\n";
    message << warning;
}

void writeUnsigned32(Layout::Bytes& header, int offset, juce::uint32 value)
{
    // Little-endian: the lowest byte goes first.
    for (int i = 0; i < 4; ++i)
        header[static_cast<size_t>(offset + i)] = static_cast<juce::uint8>(value >> (8 * i));
}

void writeText(Layout::Bytes& header, int offset, const std::string& text)
{
    // No length check: both callers cut the text to its field first.
    std::copy(text.begin(), text.end(), header.begin() + offset);
}

int parameterLimitOf(const Tree& element, const std::string& limitError)
{
    const auto value = integerOf(element.data());
    // The element must be a leaf; the JSON reader keeps numbers as text, so "5" and 5 both pass,
    // and -100 to 100 fits a signed byte.
    if (!element.empty() || !value || *value < -parameterLimit || *value > parameterLimit)
        throw ManifestError(limitError);
    return static_cast<int>(*value);
}

void readParameters(const Tree& root, Layout::Bytes& header, juce::String& message)
{
    const auto declared = integerOf(root.get<std::string>("header.num_param"));
    if (!declared || *declared < 0)
        throw ManifestError("Invalid num_param field. Expected a count of parameter descriptors.");
    // At most 61 descriptors fit after byte 36 at 16 bytes each.
    if (*declared > Layout::maxParameters)
        throw ManifestError("Too many parameter descriptors: " + std::to_string(*declared) + " declared, at most " +
                            std::to_string(Layout::maxParameters) + " fit in the unit header.");
    // Written even for zero, which then needs no params entry at all.
    writeUnsigned32(header, Layout::numParametersOffset, static_cast<juce::uint32>(*declared));
    if (*declared == 0)
        return;

    // A missing params entry throws from get_child.
    const auto& params = root.get_child("header.params");
    if (static_cast<long long>(params.size()) != *declared)
        throw ManifestError("Parameter descriptor count does not match num_param field.");

    int index = 0;
    for (const auto& [key, descriptor] : params)
    {
        const auto number = std::to_string(index);
        // Array items have empty keys, so a key means an object was given instead of an array.
        if (!key.empty())
            throw ManifestError("Invalid field in parameter descriptor #" + number + ".");
        // Exactly minimum, maximum, type and name, in that order.
        if (descriptor.size() != 4)
            throw ManifestError("Parameter descriptor #" + number + " has invalid length.");

        std::vector<const Tree*> elements;
        for (const auto& [elementKey, element] : descriptor)
        {
            if (!elementKey.empty())
                throw ManifestError("Invalid field in parameter descriptor #" + number + ".");
            elements.push_back(&element);
        }

        const int minimum = parameterLimitOf(*elements[0], "Minimum value in parameter descriptor #" + number +
                                                               " exceeds value limits.");
        const int maximum = parameterLimitOf(*elements[1], "Maximum value in parameter descriptor #" + number +
                                                               " exceeds value limits.");
        const auto& type = elements[2]->data();
        // Only "%" or the empty string is a valid type.
        if (!elements[2]->empty() || (type != "%" && !type.empty()))
            throw ManifestError("Invalid type identifier in parameter descriptor #" + number + ".");
        if (!elements[3]->empty())
            throw ManifestError("Invalid field in parameter descriptor #" + number + ".");
        auto name = elements[3]->data();
        if (!isPrintableAscii(name))
            throw ManifestError("Invalid param name format. Expected printable ASCII.");
        // The name keeps no room for a NUL here: a 13-character name fills its field.
        if (name.size() > static_cast<size_t>(Layout::maxParameterNameLength))
        {
            name.resize(static_cast<size_t>(Layout::maxParameterNameLength));
            addWarning(message,
                       "Warning: param name clipped to " + juce::String(Layout::maxParameterNameLength) + "chars.");
        }

        // Descriptor 2 starts at 36 + 2 × 16 = 68.
        const int offset = Layout::firstParameterOffset + index * Layout::parameterSize;
        // A negative limit is stored as its two's complement byte: -100 becomes 156.
        header[static_cast<size_t>(offset + Layout::parameterMinimumOffset)] = static_cast<juce::uint8>(minimum);
        header[static_cast<size_t>(offset + Layout::parameterMaximumOffset)] = static_cast<juce::uint8>(maximum);
        // "%" gives percent; otherwise a negative minimum gives bipolar, such as -50 to 50, and
        // any other range gives none.
        header[static_cast<size_t>(offset + Layout::parameterTypeOffset)] =
            type == "%" ? Layout::parameterTypePercent
                        : (minimum < 0 ? Layout::parameterTypeBipolar : Layout::parameterTypeNone);
        writeText(header, offset + Layout::parameterNameOffset, name);
        ++index;
    }
}

Layout::Bytes parse(const std::string& jsonText, juce::String& message)
{
    if (jsonText.empty())
        throw ManifestError("Tried to parse null data...");
    // Both limits are checked on the raw text, before read_json builds any tree.
    if (jsonText.size() > maxManifestSize || nestingOf(jsonText) > maxNesting)
        throw ManifestError("Manifest is larger or deeper than any unit manifest.");

    Tree root;
    std::istringstream stream(jsonText);
    // Malformed JSON throws here and becomes the message.
    boost::property_tree::read_json(stream, root);

    Layout::Bytes header{};
    const auto platformText = root.get<std::string>("header.platform");
    const int platform = indexIn(platformText, Layout::platformNames, Layout::numPlatforms);
    if (platform < 0)
        throw ManifestError("Wrong target platform. (" + platformText + ")");

    const auto moduleText = root.get<std::string>("header.module");
    const int module = indexIn(moduleText, Layout::moduleNames, Layout::numModules);
    if (module < 0)
        throw ManifestError("Invalid module specifier. (" + moduleText + ")");
    // Low byte module, high byte platform number (index + 1): osc on the first platform gives
    // 0x0104.
    header[Layout::targetOffset] = static_cast<juce::uint8>(module);
    header[Layout::targetOffset + 1] = static_cast<juce::uint8>(platform + 1);

    writeUnsigned32(
        header, Layout::apiVersionOffset,
        readVersion(root, "header.api", false, "Invalid API version format.", "API version component out of range."));
    writeUnsigned32(header, Layout::developerIdOffset, readUnsigned32(root, "header.dev_id"));
    writeUnsigned32(header, Layout::unitIdOffset, readUnsigned32(root, "header.prg_id"));
    writeUnsigned32(
        header, Layout::versionOffset,
        readVersion(root, "header.version", true, "Invalid version format.", "version component out of range."));

    auto name = root.get<std::string>("header.name");
    if (!isPrintableAscii(name))
        throw ManifestError("Invalid name format. Expected printable ASCII.");
    // Cut one short of the field, which keeps the terminating NUL that buildUnitData's check
    // requires.
    if (name.size() > static_cast<size_t>(Layout::maxNameLength))
    {
        name.resize(static_cast<size_t>(Layout::maxNameLength));
        addWarning(message, "Warning: name clipped to " + juce::String(Layout::maxNameLength) + "chars.");
    }
    writeText(header, Layout::nameOffset, name);

    // Other modules keep a parameter count of 0 and zero descriptors.
    if (module == Layout::oscillatorModule)
        readParameters(root, header, message);
    return header;
}
} // namespace

std::optional<UnitHeaderLayout::Bytes> parseUnitManifest(const std::string& jsonText, juce::String& message)
{
    // Cleared first so warnings from an earlier call do not carry over.
    message.clear();
    try
    {
        return parse(jsonText, message);
    }
    catch (const std::exception& e)
    {
        // Any failure replaces the warnings gathered so far with its reason.
        message = e.what();
    }
    catch (...)
    {
        message = "Unknown exception";
    }
    return std::nullopt;
}
} // namespace solmira::file
