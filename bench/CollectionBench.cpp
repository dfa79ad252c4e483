// The sound collection at the size of a large archive: 200 full libraries of distinct sounds
// (100,000) added from a folder, the same folder added again, searches of two words, and the size
// of the database. Prints the figures and fails when one exceeds its target.
//     solmira_collection_bench [LIBRARIES]   (default 200)

#include "collection/CollectionDatabase.h"
#include "collection/CollectionFileAdder.h"
#include "collection/CollectionSearch.h"
#include "file/container/LibraryFileWriter.h"
#include "support/TemporaryFolder.h"
#include "support/TestLibraries.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include <sqlite3.h>

namespace
{
using Clock = std::chrono::steady_clock;

/** The resident memory of this process in megabytes. */
double residentMegabytes()
{
    const auto status = juce::File("/proc/self/status").loadFileAsString();
    const auto line = status.fromFirstOccurrenceOf("VmRSS:", false, false).upToFirstOccurrenceOf("\n", false, false);
    return line.trim().getDoubleValue() / 1024.0;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/** Library seed with every program a distinct sound, named as users name sounds: one of 48
    adjectives, one of 40 nouns and sometimes a number. */
solmira::data::LibraryData archiveLibrary(int seed)
{
    static const juce::StringArray adjectives = juce::StringArray::fromTokens(
        "Warm Bright Dark Glass Soft Hard Wide Deep Airy Analog Dusty Silky Fat Thin Hollow Metal Wooden Icy "
        "Golden Velvet Crystal Smoky Lush Raw Noisy Clean Dirty Vintage Modern Cosmic Dreamy Angry Gentle Rusty "
        "Shiny Muted Open Closed Evolving Static Pulsing Drifting Broken Sacred Lunar Solar Misty Stormy",
        " ", "");
    static const juce::StringArray nouns = juce::StringArray::fromTokens(
        "Pad Lead Bass Keys Brass Pluck Sweep Bell Choir Strings Organ Piano Flute Drone Arp Sync Saw Square "
        "Wave Pulse Noise Hit Stab Chord Texture Atmos Voice Harp Mallet Marimba Guitar Sitar Horn Reed Whistle "
        "Sub Growl Wobble Riser Groove",
        " ", "");
    auto library = solmira::test::soundLibrary(seed);
    juce::Random random(seed);
    for (int i = 0; i < solmira::data::LibraryData::programCount; ++i)
    {
        auto name = adjectives[random.nextInt(adjectives.size())] + " " + nouns[random.nextInt(nouns.size())];
        if (random.nextBool())
            name << " " << random.nextInt(10);
        library.program(i).setName(name);
    }
    return library;
}
} // namespace

int main(int argc, char** argv)
{
    const auto libraries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    solmira::test::TemporaryFolder folder;
    const auto files = folder.getFolder().getChildFile("archive");
    files.createDirectory();
    for (int seed = 0; seed < libraries; ++seed)
        solmira::file::LibraryFileWriter(archiveLibrary(seed))
            .write(files.getChildFile("library-" + juce::String(seed).paddedLeft('0', 3) + ".smralib"));

    const auto databaseFile = folder.getFolder().getChildFile("collection.sqlite");
    solmira::collection::CollectionDatabase database(databaseFile);
    solmira::collection::CollectionFileAdder adder(database);
    auto start = Clock::now();
    const auto added = adder.addPaths({files});
    const auto addSeconds = secondsSince(start);
    start = Clock::now();
    const auto again = adder.addPaths({files});
    const auto againSeconds = secondsSince(start);
    int sounds = 0;
    for (const auto& outcome : added)
        sounds += outcome.result.newSounds;

    // A connection of its own, as the librarian's: what it holds while searching is its page cache.
    const auto memoryBefore = residentMegabytes();
    solmira::collection::CollectionDatabase reader(databaseFile);
    solmira::collection::CollectionSearch search(reader);
    // Words as users type them: two of a name, a name's word and a number, a category and a name's
    // word, a file and a name's word, and words that find nothing.
    const char* const queries[][2] = {{"warm", "pad"},     {"glass", "bell"},   {"velvet", "strings"},
                                      {"lead", "7"},       {"pad/str", "lush"}, {"library-150", "keys"},
                                      {"cosmic", "drone"}, {"none", "such"},    {"dark", "bass"}};
    std::vector<double> times;
    for (int round = 0; round < 5; ++round)
        for (const auto& words : queries)
        {
            solmira::collection::CollectionQuery query;
            query.words = juce::String(words[0]) + " " + words[1];
            start = Clock::now();
            search.find(query);
            times.push_back(secondsSince(start) * 1000.0);
        }
    std::sort(times.begin(), times.end());
    const auto medianMs = times[times.size() / 2];
    const auto memoryGrowth = residentMegabytes() - memoryBefore;

    sqlite3_exec(database.getConnection(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    const auto megabytes = static_cast<double>(databaseFile.getSize()) / (1024.0 * 1024.0);

    std::cout << libraries << " libraries, " << sounds << " sounds\n"
              << "add:         " << addSeconds << " s (target 15 s at 200 libraries)\n"
              << "add again:   " << againSeconds << " s (target 3 s)\n"
              << "search:      median " << medianMs << " ms of " << times.size() << ", slowest " << times.back()
              << " ms (target median 20 ms)\n"
              << "database:    " << megabytes << " MB (target 80 MB)\n"
              << "memory:      +" << memoryGrowth << " MB while searching (bounded by the 16 MB page cache)\n";
    const auto scale = libraries / 200.0;
    const bool met = addSeconds <= 15.0 * scale + 0.5 && againSeconds <= 3.0 * scale + 0.5 && medianMs <= 20.0 &&
                     megabytes <= 80.0 * scale + 1.0 && memoryGrowth <= 24.0 && again.size() == added.size();
    std::cout << (met ? "every target met\n" : "a target was missed\n");
    return met ? 0 : 1;
}
