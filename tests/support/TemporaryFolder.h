#pragma once

#include <juce_core/juce_core.h>

namespace solmira::test
{
/** An empty folder in the system's temporary folder, deleted with everything in it on
    destruction. Its name is unique across processes, so tests may run in parallel. */
class TemporaryFolder
{
public:
    TemporaryFolder()
        : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                     .getChildFile("solmira-test-" + juce::Uuid().toString()))
    {
        folder.createDirectory();
    }

    ~TemporaryFolder() { folder.deleteRecursively(); }

    const juce::File& getFolder() const noexcept { return folder; }

    /** A file in the folder holding exactly the given bytes. */
    juce::File write(const juce::String& name, const juce::MemoryBlock& bytes) const
    {
        const auto file = folder.getChildFile(name);
        if (bytes.isEmpty()) // replaceWithData would delete the file
            file.create();
        else
            file.replaceWithData(bytes.getData(), bytes.getSize());
        return file;
    }

    /** A file in the folder holding the text's UTF-8 bytes, without a byte order mark. */
    juce::File write(const juce::String& name, const juce::String& text) const
    {
        return write(name, juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()));
    }

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE(TemporaryFolder)
};
} // namespace solmira::test
