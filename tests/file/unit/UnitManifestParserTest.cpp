/*
 * Checks that parseUnitManifest turns a JSON unit manifest into a fixed-size header byte array, or
 * refuses it with one exact message. Each test starts from the valid oscillator manifest and
 * changes it with replaced, so every case differs from the known-good input in a single field. The
 * tests cover the exact header bytes, the clipping of long names with warnings, the effect
 * module's handling of parameters and API text, each refused field, and input that is not JSON, is
 * too deep, or is cut short.
 */
#include "file/unit/UnitManifestParser.h"

#include <gtest/gtest.h>

namespace
{
using solmira::file::parseUnitManifest;
using solmira::file::UnitHeaderLayout;

// The manifest every test edits; dev_id 305419896 is 0x12345678, so its little-endian bytes in the
// header read 78 56 34 12.
const std::string validOscManifest = R"({"header": {
    "platform": "solmira", "module": "osc", "api": "1.2-0", "dev_id": 305419896, "prg_id": 7,
    "version": "1.0-3", "name": "Wobble", "num_param": 3,
    "params": [[-100, 100, "%", "Depth"], [-10, 10, "", "Shape"], [0, 5, "", "Mode"]]}})";

// Replaces only the first occurrence of from; if from is absent the test fails and the text comes
// back unchanged, so a mistyped pattern can never pass silently as the valid manifest.
std::string replaced(const std::string& text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}

TEST(UnitManifestParser, OscillatorManifestFillsTheHeaderByteForByte)
{
    juce::String message;
    const auto header = parseUnitManifest(validOscManifest, message);
    ASSERT_TRUE(header.has_value()) << message;
    EXPECT_EQ(message, "");

    // The expected header starts all zero, so only the listed fields are written and every byte
    // between them, such as the tail of the name field, must stay zero.
    UnitHeaderLayout::Bytes expected{};
    // Multi-byte numbers are little-endian: API 1.2-0 puts patch 0 in byte 2, minor 2 in byte 3
    // and major 1 in byte 4. Each parameter descriptor is 16 bytes from offset 36: minimum and
    // maximum as signed bytes, a type byte, then a 13-byte name. The type byte is 2 for "%", and
    // for an empty type it is 1 with a negative minimum and 0 otherwise.
    const std::vector<std::pair<int, std::vector<int>>> fields = {
        {0, {0x04, 0x01}},                                 // osc on platform 1
        {2, {0x00, 0x02, 0x01, 0x00}},                     // API 1.2-0 = 66048
        {6, {0x78, 0x56, 0x34, 0x12}},                     // developer
        {10, {0x07, 0x00, 0x00, 0x00}},                    // unit
        {14, {0x03, 0x00, 0x01, 0x00}},                    // version 1.0-3
        {18, {'W', 'o', 'b', 'b', 'l', 'e'}},              // name, then zeros
        {32, {0x03, 0x00, 0x00, 0x00}},                    // three parameters
        {36, {0x9c, 0x64, 0x02, 'D', 'e', 'p', 't', 'h'}}, // -100, 100, "%"
        {52, {0xf6, 0x0a, 0x01, 'S', 'h', 'a', 'p', 'e'}}, // no type, negative minimum
        {68, {0x00, 0x05, 0x00, 'M', 'o', 'd', 'e'}},      // no type
    };
    // Copies each field into place; 0x9c and 0xf6 are the two's complement bytes of -100 and -10.
    for (const auto& [offset, bytes] : fields)
        for (size_t i = 0; i < bytes.size(); ++i)
            expected[static_cast<size_t>(offset) + i] = static_cast<juce::uint8>(bytes[i]);
    EXPECT_EQ(*header, expected);
}

TEST(UnitManifestParser, LongNamesAreCutTo13CharactersWithAWarning)
{
    // A 20-character unit name and a 20-character parameter name both exceed 13 characters; each
    // clip adds one warning line and the parse still succeeds.
    auto text = replaced(validOscManifest, "\"Wobble\"", "\"ABCDEFGHIJKLMNOPQRST\"");
    text = replaced(text, "\"Mode\"", "\"ModeModeModeModeMode\"");
    juce::String message;
    const auto header = parseUnitManifest(text, message);
    ASSERT_TRUE(header.has_value()) << message;
    EXPECT_EQ(message, "Warning: name clipped to 13chars.\nWarning: param name clipped to 13chars.");

    // The name field runs from byte 18 up to 32, 14 bytes, so a clipped 13-character name still
    // ends in a NUL.
    const std::string name(header->begin() + 18, header->begin() + 32);
    EXPECT_EQ(name, std::string("ABCDEFGHIJKLM") + '\0');
    // A parameter name starts 3 bytes into its descriptor and fills the other 13 bytes, so a
    // 13-character clip leaves no room for a NUL.
    const std::string parameterName(header->begin() + 68 + 3, header->begin() + 68 + 16);
    EXPECT_EQ(parameterName, "ModeModeModeM"); // fills the field without a NUL
    // Byte 84 (68 + 16) would begin a fourth descriptor; it stays zero, showing the clipped name
    // stayed inside its field.
    EXPECT_EQ((*header)[84], 0);
}

TEST(UnitManifestParser, EffectManifestIgnoresParametersAndSearchesTheApiText)
{
    // An effect module must still parse without num_param, and its API text may carry other text
    // around the version.
    auto text = replaced(validOscManifest, "\"osc\"", "\"delfx\"");
    text = replaced(text, "\"num_param\": 3,", "");
    text = replaced(text, "\"1.2-0\"", "\"v1.2-0 beta\"");
    juce::String message;
    const auto header = parseUnitManifest(text, message);
    ASSERT_TRUE(header.has_value()) << message;
    // Module byte 2 for delfx, against 4 for osc; byte 3 holds the minor version 2 found inside
    // "v1.2-0 beta".
    EXPECT_EQ((*header)[0], 2);
    EXPECT_EQ((*header)[3], 2);
    // The count and the first descriptor stay zero although the params array is still present, so
    // the effect header carries no parameters.
    EXPECT_EQ((*header)[32], 0);
    EXPECT_EQ((*header)[36], 0);
}

TEST(UnitManifestParser, EveryInvalidFieldIsRefusedWithItsMessage)
{
    struct Case
    {
        std::string from;
        std::string to;
        std::string message;
    };
    // The cases pin the limits: dev_id and prg_id take 0 to 4294967295; 1.100-0 and 1.0-100 are
    // out of range while 1.2-0 and 1.0-3 pass; a number too long to hold gives the range message
    // too; -100 and 100 pass, -101 and 101 fail; 61 descriptors fit, 62 do not. Descriptor numbers
    // count from 0, so #1 is Shape.
    const Case cases[] = {
        {"\"solmira\"", "\"solmira2\"", "Wrong target platform. (solmira2)"},
        {"\"osc\"", "\"fx\"", "Invalid module specifier. (fx)"},
        {"\"1.2-0\"", "\"1.2\"", "Invalid API version format. (1.2) : expected major.minor-patch, such as 1.2-0"},
        {"\"1.2-0\"", "\"1.100-0\"", "API version component out of range. (1.100-0)"},
        {"\"1.2-0\"", "\"1.99999999999999999999999-0\"",
         "API version component out of range. (1.99999999999999999999999-0)"},
        {"305419896", "4294967296",
         "Invalid header.dev_id value. Expected an integer from 0 to 4294967295. (4294967296)"},
        {"\"prg_id\": 7", "\"prg_id\": -1",
         "Invalid header.prg_id value. Expected an integer from 0 to 4294967295. (-1)"},
        {"\"prg_id\": 7,", "", "No such node (header.prg_id)"},
        {"\"1.0-3\"", "\"v1.0-3\"", "Invalid version format. (v1.0-3) : expected major.minor-patch, such as 1.2-0"},
        {"\"1.0-3\"", "\"1.0-100\"", "version component out of range. (1.0-100)"},
        {"\"Wobble\"", "\"Caf\\u00e9\"", "Invalid name format. Expected printable ASCII."},
        {"\"Wobble\"", "\"Wob\\u0000ble\"", "Invalid name format. Expected printable ASCII."},
        {"\"Wobble\"", "\"\"", "Invalid name format. Expected printable ASCII."},
        {"\"num_param\": 3", "\"num_param\": 2", "Parameter descriptor count does not match num_param field."},
        {"\"num_param\": 3", "\"num_param\": 62",
         "Too many parameter descriptors: 62 declared, at most 61 fit in the unit header."},
        {"\"num_param\": 3", "\"num_param\": -1",
         "Invalid num_param field. Expected a count of parameter descriptors."},
        {"[-10, 10, \"\", \"Shape\"]", "[-10, 10, \"Shape\"]", "Parameter descriptor #1 has invalid length."},
        {"[-100, 100,", "[-101, 100,", "Minimum value in parameter descriptor #0 exceeds value limits."},
        {"[-100, 100,", "[99999999999999999999, 100,",
         "Minimum value in parameter descriptor #0 exceeds value limits."},
        {"[-100, 100,", "[-100, 101,", "Maximum value in parameter descriptor #0 exceeds value limits."},
        {"\"%\"", "\"dB\"", "Invalid type identifier in parameter descriptor #0."},
        {"\"Mode\"", "\"M\\u00f6de\"", "Invalid param name format. Expected printable ASCII."},
        {"[-100, 100,", "[[-100], 100,", "Minimum value in parameter descriptor #0 exceeds value limits."},
        {"\"Depth\"", "[\"Depth\"]", "Invalid field in parameter descriptor #0."},
        {"[0, 5, \"\", \"Mode\"]", "{\"a\": 0, \"b\": 5, \"c\": \"\", \"d\": \"Mode\"}",
         "Invalid field in parameter descriptor #2."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to);
        juce::String message;
        // The message must equal the expected text exactly, including the offending value in
        // parentheses.
        EXPECT_FALSE(parseUnitManifest(replaced(validOscManifest, c.from, c.to), message).has_value());
        EXPECT_EQ(message, juce::String(c.message));
    }
}

TEST(UnitManifestParser, TextThatIsNotAManifestIsRefusedWithoutCrashing)
{
    juce::String message;
    // Empty input is refused with its own message before any JSON is read.
    EXPECT_FALSE(parseUnitManifest("", message).has_value());
    EXPECT_EQ(message, "Tried to parse null data...");

    // Each text fails at a different stage: unfinished JSON, a top-level array, a header that is
    // not an object, and a platform string holding a NUL; only a non-empty message is required.
    for (const std::string& text : {std::string("{"), std::string("[1, 2]"), std::string("{\"header\": 5}"),
                                    std::string("{\"header\": {\"platform\": \"sol\0mira\"}}", 36)})
    {
        SCOPED_TRACE(text);
        message.clear();
        EXPECT_FALSE(parseUnitManifest(text, message).has_value());
        EXPECT_TRUE(message.isNotEmpty());
    }

    // 100000 nested arrays must be refused with the size-and-depth message rather than parsed.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(parseUnitManifest(deep, message).has_value());
    EXPECT_EQ(message, "Manifest is larger or deeper than any unit manifest.");
}

// Cut anywhere, a manifest is either still complete enough to parse or refused with a reason.
TEST(UnitManifestParser, EveryTruncatedManifestIsRefusedOrParsed)
{
    // Every prefix from the empty string to one character short is tried, and the failing length
    // is printed.
    for (size_t length = 0; length < validOscManifest.size(); ++length)
    {
        juce::String message;
        const bool parsed = parseUnitManifest(validOscManifest.substr(0, length), message).has_value();
        EXPECT_TRUE(parsed || message.isNotEmpty()) << length;
    }
}
} // namespace
