/*
 * Copies the factory preset's programs into a library by writing the embedded archive to a
 * temporary file and reading it back with the preset reader, since that reader only takes files.
 * The library is touched only once both steps have worked.
 */
#include "FactoryPrograms.h"

#include "data/library/PresetData.h"
#include "file/container/PresetFileReader.h"

#include <SolmiraResources.h>

bool loadFactoryPrograms(solmira::data::LibraryData& library)
{
    // The preset reader reads files only; the carried archive is small.
    const juce::TemporaryFile archive(".smrapreset");
    if (!archive.getFile().replaceWithData(SolmiraResources::FactoryPresets_smrapreset,
                                           static_cast<size_t>(SolmiraResources::FactoryPresets_smrapresetSize)))
        return false;

    auto preset = std::make_unique<solmira::data::PresetData>();
    // The temporary file is deleted when archive goes out of scope, so the read has to finish
    // inside this function.
    if (solmira::file::PresetFileReader(*preset).read(archive.getFile()) != solmira::file::ReadError::noError)
        return false;
    // Slot i of the library gets program i of the preset, for every slot the library has.
    for (int i = 0; i < solmira::data::LibraryData::programCount; ++i)
        library.program(i) = preset->program(i);
    return true;
}
