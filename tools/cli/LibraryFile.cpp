#include "LibraryFile.h"

#include "FileKind.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/TonewrightLibraryDataImporter.h"

namespace solmira_cli
{
int LibraryFile::load(const juce::File& file, x40718_data::LibraryData& library)
{
    if (fileKindOf(file) == FileKind::earlierLibrary)
        return x40718_file::TonewrightLibraryDataImporter(library).read(file);
    return x40718_file::LibraryFileReader(library).read(file);
}

int LibraryFile::save(const juce::File& file, const x40718_data::LibraryData& library)
{
    return x40718_file::LibraryFileWriter(library).write(file);
}
} // namespace solmira_cli
