#pragma once

#include "support/TemporaryFolder.h"

#include <cstring>
#include <map>
#include <vector>

namespace solmira::test
{
/** An entry of a ZIP archive written by writeZip. */
struct ZipEntry
{
    juce::String name;
    juce::MemoryBlock bytes;
};

inline juce::MemoryBlock textBytes(const juce::String& text)
{
    return juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8());
}

/** A unit payload of size bytes that begins with magic ("UOSC", "UMOD", "UDEL", "UREV"). */
inline juce::MemoryBlock payloadOf(const char* magic, size_t size)
{
    juce::MemoryBlock payload(size, true);
    payload.copyFrom(magic, 0, std::min<size_t>(std::strlen(magic), size));
    return payload;
}

/** A valid manifest of a unit for module ("osc", "modfx", "delfx", "revfx"). */
inline juce::String unitManifest(const char* module, const char* api = "1.2-0", const char* name = "Unit")
{
    return juce::String(R"({"header": {"platform": "solmira", "module": ")") + module + R"(", "api": ")" + api +
           R"(", "dev_id": 1, "prg_id": 2, "version": "1.0-0", "name": ")" + name + R"(", "num_param": 1,
           "params": [[0, 10, "", "Level"]]}})";
}

/** A new ZIP file in folder holding the entries in the given order. */
inline juce::File writeZip(const TemporaryFolder& folder, const std::vector<ZipEntry>& entries,
                           const juce::String& extension = ".smraunit")
{
    juce::ZipFile::Builder builder;
    for (const auto& entry : entries)
        builder.addEntry(new juce::MemoryInputStream(entry.bytes, true), 5, entry.name, juce::Time(2013, 0, 1, 0, 0));
    const auto file = folder.getFolder().getNonexistentChildFile("unit", extension);
    juce::FileOutputStream out(file);
    builder.writeToStream(out, nullptr);
    return file;
}

/** A valid unit package of module ("osc", "modfx", "delfx", "revfx") whose unit is named name. */
inline juce::File writeUnitPackage(const TemporaryFolder& folder, const char* module, const char* name,
                                   const juce::String& extension = ".smraunit")
{
    static const std::map<juce::String, const char*> magics{
        {"osc", "UOSC"}, {"modfx", "UMOD"}, {"delfx", "UDEL"}, {"revfx", "UREV"}};
    return writeZip(folder,
                    {{"unit/manifest.json", textBytes(unitManifest(module, "1.2-0", name))},
                     {"unit/payload.bin", payloadOf(magics.at(module), 256)}},
                    extension);
}
} // namespace solmira::test
