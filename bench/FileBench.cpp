/*
 * Four Google Benchmark cases time saving and opening a library file and a preset file. The
 * library is built in memory with a distinct name, programmer and comment for every program; the
 * preset is the factory preset embedded in the program's resources. Each case builds its data and
 * temporary files before the timed loop, so only the write or read is measured, and the open cases
 * fill one reused target object on every pass.
 */
#include "data/library/LibraryData.h"
#include "data/library/PresetData.h"
#include "file/container/LibraryFileReader.h"
#include "file/container/LibraryFileWriter.h"
#include "file/container/PresetFileReader.h"
#include "file/container/PresetFileWriter.h"

#include <SolmiraResources.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// A library in which every program carries a distinct name and texts, like a user's.
std::unique_ptr<solmira::data::LibraryData> makeFullLibrary()
{
    auto library = std::make_unique<solmira::data::LibraryData>();
    for (int i = 0; i < solmira::data::LibraryData::programCount; ++i)
    {
        auto& program = library->program(i);
        program.setName("Program " + juce::String(i));
        program.information.programmer = "Bench Player";
        program.information.comment = "A comment about program " + juce::String(i);
    }
    return library;
}

juce::File factoryPresetFile(const juce::TemporaryFile& temporary)
{
    // The embedded bytes are written to disk so that the reader works from a real file; that file
    // lasts only as long as temporary.
    temporary.getFile().replaceWithData(SolmiraResources::FactoryPresets_smrapreset,
                                        static_cast<size_t>(SolmiraResources::FactoryPresets_smrapresetSize));
    return temporary.getFile();
}

void saveLibrary(benchmark::State& state)
{
    const auto library = makeFullLibrary();
    juce::TemporaryFile file(".smralib");
    for (auto _ : state)
        benchmark::DoNotOptimize(solmira::file::LibraryFileWriter(*library).write(file.getFile()));
}

void openLibrary(benchmark::State& state)
{
    const auto library = makeFullLibrary();
    juce::TemporaryFile file(".smralib");
    // Written once before the loop, so every timed pass reads the same file.
    solmira::file::LibraryFileWriter(*library).write(file.getFile());
    auto target = std::make_unique<solmira::data::LibraryData>();
    for (auto _ : state)
        benchmark::DoNotOptimize(solmira::file::LibraryFileReader(*target).read(file.getFile()));
}

void openFactoryPreset(benchmark::State& state)
{
    juce::TemporaryFile file(".smrapreset");
    const auto source = factoryPresetFile(file);
    auto preset = std::make_unique<solmira::data::PresetData>();
    for (auto _ : state)
        benchmark::DoNotOptimize(solmira::file::PresetFileReader(*preset).read(source));
}

void saveFactoryPreset(benchmark::State& state)
{
    juce::TemporaryFile source(".smrapreset");
    auto preset = std::make_unique<solmira::data::PresetData>();
    // The preset to save is read from the factory file first, so the writer handles a real
    // preset's data.
    solmira::file::PresetFileReader(*preset).read(factoryPresetFile(source));
    juce::TemporaryFile file(".smrapreset");
    for (auto _ : state)
        benchmark::DoNotOptimize(solmira::file::PresetFileWriter(*preset).write(file.getFile()));
}
} // namespace

// Registered cases report their times in milliseconds.
BENCHMARK(saveLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(openLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(saveFactoryPreset)->Unit(benchmark::kMillisecond);
BENCHMARK(openFactoryPreset)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
