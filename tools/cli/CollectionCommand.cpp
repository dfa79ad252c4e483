/*
 * Runs the "collection" subcommands on the sound collection database. run() rejects an unknown
 * subcommand before anything is opened. openCollection() then opens the default database, and with
 * --new it can set aside one that fails to open. The subcommand gets that database: add, search,
 * show, export, stats, check, or the tag, untag and mark changes. search and export build their
 * CollectionQuery through the shared parseQuery(). add works on a thread of its own with its own
 * CollectionDatabase, while this thread runs the message loop until it is done.
 */
#include "CollectionCommand.h"

#include "InterruptHandler.h"
#include "JsonText.h"
#include "base/MessageLoop.h"
#include "collection/CollectionCheck.h"
#include "collection/CollectionExport.h"
#include "collection/CollectionFileAdder.h"
#include "collection/CollectionMarks.h"
#include "collection/CollectionSearch.h"
#include "collection/SqliteStatement.h"
#include "file/container/FileKind.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <thread>

namespace solmira::cli
{
namespace
{
using namespace solmira::collection;

// The search limit when no --limit is given; export replaces it with the library program count.
constexpr int defaultLimit = 50;

/** The collection, or nullptr after its error was printed. With --new, a collection that cannot
    serve is set aside and a new one started. */
std::unique_ptr<CollectionDatabase> openCollection(const CommandLine& commandLine, const Console& console)
{
    const auto file = CollectionDatabase::defaultFile();
    auto database = std::make_unique<CollectionDatabase>(file);
    const auto error = database->getError();
    if (error == CollectionError::noError)
        return database;
    // The text of the error goes out with its numeric code, for example "(collection error 3)".
    console.err << "solmira-cli: " << describe(error, file) << " (collection error " << static_cast<int>(error)
                << ")\n";
    // Only errors that offer a new collection continue; every other error ends the command here.
    if (!offersNewCollection(error))
        return nullptr;
    if (!commandLine.hasFlag("new"))
    {
        console.err << "solmira-cli: --new starts a new collection and keeps the old file beside it\n";
        return nullptr;
    }
    // The failed database is destroyed before its file is moved aside.
    database.reset();
    const auto aside = CollectionDatabase::setAside(file);
    // Success of the move is judged only by whether the aside file now exists.
    if (!aside.existsAsFile())
    {
        console.err << "solmira-cli: " << file.getFullPathName() << " could not be moved aside\n";
        return nullptr;
    }
    console.err << "solmira-cli: the old collection is now " << aside.getFullPathName() << "\n";
    // A fresh database is opened at the original path. A second failure is printed without its
    // numeric code.
    database = std::make_unique<CollectionDatabase>(file);
    if (database->getError() == CollectionError::noError)
        return database;
    console.err << "solmira-cli: " << describe(database->getError(), file) << "\n";
    return nullptr;
}

bool parseId(const juce::String& word, std::int64_t& id)
{
    // Only 1 to 18 digits are accepted, and any 18-digit number fits in int64. "0042" gives 42,
    // while "-5", "1e3" and a 19-digit word are rejected.
    if (word.isEmpty() || !word.containsOnly("0123456789") || word.length() > 18)
        return false;
    id = word.getLargeIntValue();
    return true;
}

/** The query of search and export: the positional words from first on, and the filters. */
bool parseQuery(const CommandLine& commandLine, int first, CollectionQuery& query, juce::String& problem)
{
    juce::StringArray words;
    // The caller passes `first` = 2, past "collection" and the subcommand, so "search warm pad"
    // gives the words "warm pad".
    for (int i = first; i < commandLine.getPositionals().size(); ++i)
        words.add(commandLine.positional(i));
    query.words = words.joinIntoString(" ");
    query.category = commandLine.value("category");
    query.tag = commandLine.value("tag");
    // When several mark flags are given, the first of favourite, hidden and all in this order
    // wins. With none of them, query.marks keeps its default.
    if (commandLine.hasFlag("favourite"))
        query.marks = CollectionQuery::Marks::favourites;
    else if (commandLine.hasFlag("hidden"))
        query.marks = CollectionQuery::Marks::hidden;
    else if (commandLine.hasFlag("all"))
        query.marks = CollectionQuery::Marks::all;
    if (commandLine.hasValue("kind"))
    {
        SourceKind kind{};
        if (!parseSourceKind(commandLine.value("kind"), kind))
        {
            problem = "unknown source kind '" + commandLine.value("kind") +
                      "' (library, preset, program, earlier-editor, reception, backup)";
            return false;
        }
        query.sourceKind = kind;
    }
    const auto sort = commandLine.hasValue("sort") ? commandLine.value("sort") : juce::String("name");
    const std::pair<const char*, CollectionQuery::Order> orders[] = {{"name", CollectionQuery::Order::name},
                                                                     {"category", CollectionQuery::Order::category},
                                                                     {"first-seen", CollectionQuery::Order::firstSeen},
                                                                     {"sources", CollectionQuery::Order::sourceCount}};
    // Each order word is distinct, so at most one row matches. `known` catches a --sort that
    // matches none.
    bool known = false;
    for (const auto& [word, order] : orders)
        if (sort == word)
        {
            query.order = order;
            known = true;
        }
    if (!known)
    {
        problem = "unknown order '" + sort + "' (name, category, first-seen, sources)";
        return false;
    }
    query.descending = commandLine.hasFlag("descending");
    if (commandLine.hasValue("limit"))
    {
        const auto limit = commandLine.value("limit");
        // Digits only, and not empty. "0" passes and gives a limit of 0; "-1" or "10x" is a usage
        // error.
        if (!limit.containsOnly("0123456789") || limit.isEmpty())
        {
            problem = "bad --limit '" + limit + "'";
            return false;
        }
        query.limit = limit.getIntValue();
    }
    else
    {
        query.limit = defaultLimit;
    }
    return true;
}

const char* markName(SoundMark mark)
{
    // Any mark other than favourite or hidden prints as "none".
    return mark == SoundMark::favourite ? "favourite" : mark == SoundMark::hidden ? "hidden" : "none";
}

juce::String dateOf(std::int64_t millis)
{
    // Formats the stored milliseconds to the minute, as year-month-day hours:minutes.
    return juce::Time(millis).formatted("%Y-%m-%d %H:%M");
}

juce::var jsonOf(const SoundSummary& sound)
{
    // The var built from this object owns it once wrapped. The id is cast to int64, so the var
    // keeps all 64 bits, and firstSeen goes out as ISO 8601 with milliseconds.
    auto* object = new juce::DynamicObject();
    object->setProperty("id", static_cast<juce::int64>(sound.id));
    object->setProperty("name", sound.name);
    object->setProperty("category", sound.category);
    object->setProperty("firstSeen", juce::Time(sound.firstSeen).toISO8601(true));
    object->setProperty("sources", sound.sourceCount);
    object->setProperty("mark", markName(sound.mark));
    return juce::var(object);
}

int readFailed(const Console& console, const CollectionSearch& search, const CollectionDatabase& database)
{
    // Reports the search's last error against the database file, always as a file error.
    console.err << "solmira-cli: " << describe(search.getLastError(), database.getFile()) << "\n";
    return exitFileError;
}

int add(const CommandLine& commandLine, const Console& console, CollectionDatabase& database)
{
    juce::Array<juce::File> paths;
    // Positionals from 2 on are paths. Relative ones resolve against the working directory;
    // getChildFile leaves absolute ones as they are.
    for (int i = 2; i < commandLine.getPositionals().size(); ++i)
        paths.add(juce::File::getCurrentWorkingDirectory().getChildFile(commandLine.positional(i)));
    if (paths.isEmpty())
        return console.usageError("collection add needs a file or folder");

    // The files are added on a thread of their own, so that Ctrl+C reaches the message thread.
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::vector<CollectionFileAdder::Outcome> outcomes;
    // While this scope lives, Ctrl+C only sets `stop`. The adding thread sees it at its next
    // progress callback.
    const InterruptHandler::Scope ctrlC([&] { stop = true; });
    std::thread adding(
        [&]
        {
            // The thread opens its own CollectionDatabase on the same file instead of sharing
            // `database` with this thread.
            CollectionDatabase own(database.getFile());
            CollectionFileAdder adder(own);
            outcomes = adder.addPaths(paths,
                                      [&](int finished, int total, const juce::File& next)
                                      {
                                          // On a terminal, "\r" returns to the line start and
                                          // "\x1b[K" clears the rest of it, so the progress count
                                          // is rewritten in place.
                                          if (console.errIsTerminal)
                                              console.err << "\r" << finished << "/" << total << " "
                                                          << next.getFileName() << "\x1b[K" << std::flush;
                                          // The adder is told to go on only while `stop` is unset.
                                          return !stop.load();
                                      });
            // `done` is set before the empty call is posted, so the loop that wakes for it finds
            // `done` true.
            done = true;
            // Wakes the message loop to see it.
            juce::MessageManager::callAsync([] {});
        });
    // The message loop runs until `done`. join() then waits for the thread to end before
    // `outcomes` is read.
    base::runMessageLoopUntil([&] { return done.load(); });
    adding.join();
    // Clears the last progress line before the summary.
    if (console.errIsTerminal)
        console.err << "\r\x1b[K";

    for (const auto& outcome : outcomes)
        if (outcome.problem.isNotEmpty())
            console.err << outcome.file.getFullPathName() << ": skipped: " << outcome.problem << "\n";
    // Each outcome with a problem was printed above. tally() counts added, new sounds, sources,
    // repeats and skipped.
    const auto counted = CollectionFileAdder::tally(outcomes);
    console.out << counted.added << " files added (" << counted.newSounds << " new sounds, " << counted.sources
                << " sources), " << counted.again << " already in the collection, " << counted.skipped << " skipped"
                << (stop ? "; stopped by Ctrl+C" : "") << "\n";
    // A single skipped file or a Ctrl+C makes the exit code a file error. For example, 3 added and
    // 1 skipped gives exitFileError.
    return counted.skipped > 0 || stop ? exitFileError : exitSuccess;
}

int search(const CommandLine& commandLine, const Console& console, CollectionDatabase& database)
{
    CollectionQuery query;
    juce::String problem;
    if (!parseQuery(commandLine, 2, query, problem))
        return console.usageError(problem);
    CollectionSearch search(database);
    const auto found = search.find(query);
    // An empty result is only an error when the search reports one.
    if (search.getLastError() != CollectionError::noError)
        return readFailed(console, search, database);
    if (commandLine.hasFlag("json"))
    {
        juce::Array<juce::var> list;
        for (const auto& sound : found)
            list.add(jsonOf(sound));
        console.out << JsonText::of(list) << "\n";
        return exitSuccess;
    }
    for (const auto& sound : found)
        console.out << juce::String(sound.id).paddedLeft(' ', 7) << "  " << sound.name.paddedRight(' ', 13)
                    << sound.category.paddedRight(' ', 14) << juce::String(sound.sourceCount).paddedLeft(' ', 4)
                    << (sound.mark != SoundMark::none ? juce::String("  ") + markName(sound.mark) : juce::String())
                    << "\n";
    return exitSuccess;
}

int show(const CommandLine& commandLine, const Console& console, CollectionDatabase& database)
{
    std::int64_t id = 0;
    // Exactly three positionals: collection, show, ID.
    if (commandLine.getPositionals().size() != 3 || !parseId(commandLine.positional(2), id))
        return console.usageError("collection show needs a sound's ID");
    CollectionSearch search(database);
    const auto details = search.details(id);
    if (!details.has_value())
    {
        // An empty result is a read error when the search reports one; otherwise the sound does
        // not exist.
        if (search.getLastError() != CollectionError::noError)
            return readFailed(console, search, database);
        console.err << "solmira-cli: no sound " << id << " in the collection\n";
        return exitFileError;
    }
    if (commandLine.hasFlag("json"))
    {
        auto object = jsonOf(details->summary);
        juce::Array<juce::var> names, sources, tags;
        for (const auto& [name, category] : details->names)
        {
            auto* entry = new juce::DynamicObject();
            entry->setProperty("name", name);
            entry->setProperty("category", category);
            names.add(juce::var(entry));
        }
        for (const auto& source : details->sources)
        {
            auto* entry = new juce::DynamicObject();
            entry->setProperty("kind", nameOf(source.kind));
            entry->setProperty("path", source.path);
            // Slots are zero-based in the data and shown one-based, in JSON as in text.
            entry->setProperty("slot", source.slot + 1);
            entry->setProperty("programmer", source.programmer);
            entry->setProperty("comment", source.comment);
            entry->setProperty("seen", juce::Time(source.seen).toISO8601(true));
            sources.add(juce::var(entry));
        }
        for (const auto& tag : details->tags)
            tags.add(tag);
        // The names, sources and tags arrays are added onto the summary object that jsonOf()
        // built.
        object.getDynamicObject()->setProperty("names", names);
        object.getDynamicObject()->setProperty("sources", sources);
        object.getDynamicObject()->setProperty("tags", tags);
        console.out << JsonText::of(object) << "\n";
        return exitSuccess;
    }
    const auto& sound = details->summary;
    console.out << "sound " << sound.id << ": " << sound.name << " (" << sound.category << "), first seen "
                << dateOf(sound.firstSeen) << ", mark " << markName(sound.mark) << "\nnames:\n";
    for (const auto& [name, category] : details->names)
        console.out << "  " << name << " (" << category << ")\n";
    console.out << "sources:\n";
    for (const auto& source : details->sources)
        console.out << "  " << dateOf(source.seen) << "  " << nameOf(source.kind) << "  "
                    << (source.path.isNotEmpty() ? source.path : juce::String("(the instrument)")) << "  slot "
                    << source.slot + 1
                    << (source.programmer.isNotEmpty() ? "  by " + source.programmer : juce::String()) << "\n";
    console.out << "tags: " << details->tags.joinIntoString(", ") << "\n";
    return exitSuccess;
}

int changeMarks(const CommandLine& commandLine, const Console& console, CollectionDatabase& database)
{
    // Reached for tag, untag and mark; `what` tells them apart.
    const auto what = commandLine.positional(1);
    std::int64_t id = 0;
    // At least four positionals: collection, what, ID and one tag or mark word.
    if (commandLine.getPositionals().size() < 4 || !parseId(commandLine.positional(2), id))
        return console.usageError("collection " + what + " needs a sound's ID and " +
                                  (what == "mark" ? "favourite, hidden or none" : "tags"));
    CollectionMarks marks(database);
    // Existence is checked before any change, so an unknown ID is a file error and not a usage
    // error.
    if (!marks.exists(id))
    {
        console.err << "solmira-cli: no sound " << id << " in the collection\n";
        return exitFileError;
    }
    juce::StringArray words;
    for (int i = 3; i < commandLine.getPositionals().size(); ++i)
        words.add(commandLine.positional(i));
    CollectionError error = CollectionError::noError;
    if (what == "mark")
    {
        const auto word = commandLine.positional(3);
        // mark takes exactly one word, and only favourite, hidden or none.
        if (words.size() != 1 || (word != "favourite" && word != "hidden" && word != "none"))
            return console.usageError("collection mark takes favourite, hidden or none");
        error = marks.mark(id, word == "favourite" ? SoundMark::favourite
                               : word == "hidden"  ? SoundMark::hidden
                                                   : SoundMark::none);
    }
    else
    {
        // tag and untag take every word from positional 3 on.
        error = what == "tag" ? marks.tag(id, words) : marks.untag(id, words);
    }
    if (error == CollectionError::noError)
        return exitSuccess;
    console.err << "solmira-cli: " << describe(error, database.getFile()) << "\n";
    return exitFileError;
}

int exportSounds(const CommandLine& commandLine, const Console& console, CollectionDatabase& database)
{
    if (!commandLine.hasValue("output"))
        return console.usageError("collection export needs -o FILE.smralib, .smrapreset or .smraprog");
    const auto output = juce::File::getCurrentWorkingDirectory().getChildFile(commandLine.value("output"));
    const auto* kind = file::FileKind::of(output);
    // Only the tool's own library, preset and program kinds are accepted as output. Another
    // extension, or another origin, is a usage error.
    if (kind == nullptr || kind->origin != file::FileKind::Origin::own ||
        (kind->content != file::FileKind::Content::library && kind->content != file::FileKind::Content::preset &&
         kind->content != file::FileKind::Content::program))
        return console.usageError("collection export writes a .smralib, .smrapreset or .smraprog file");
    CollectionQuery query;
    juce::String problem;
    if (!parseQuery(commandLine, 2, query, problem))
        return console.usageError(problem);
    // Without --limit, export takes up to a library's program count instead of the search default.
    // Any limit is then capped there too, so --limit 9999 still gives at most programCount sounds.
    if (!commandLine.hasValue("limit"))
        query.limit = data::LibraryData::programCount;
    query.limit = juce::jmin(query.limit, data::LibraryData::programCount);
    CollectionSearch search(database);
    std::vector<std::int64_t> ids;
    for (const auto& sound : search.find(query))
        ids.push_back(sound.id);
    if (search.getLastError() != CollectionError::noError)
        return readFailed(console, search, database);
    // A program file holds one sound, so the query must find exactly one.
    if (kind->content == file::FileKind::Content::program && ids.size() != 1)
        return console.usageError("the query finds " + juce::String((int) ids.size()) +
                                  " sounds; a program file takes one");

    // Everything found is read before anything is written: a sound that cannot be read fails the
    // export instead of leaving it out.
    const auto allRead = [&](int read) { return read == static_cast<int>(ids.size()); };
    file::WriteError code = file::WriteError::noError;
    // The count is taken before writing; the message reports it once the write succeeds.
    const auto exported = static_cast<int>(ids.size());
    if (kind->content == file::FileKind::Content::library)
    {
        auto library = std::make_unique<data::LibraryData>();
        if (!allRead(CollectionExport::intoLibrary(search, ids, *library)))
            return readFailed(console, search, database);
        code = kind->writerFor(*library)->write(output);
    }
    else if (kind->content == file::FileKind::Content::preset)
    {
        auto preset = std::make_unique<data::PresetData>();
        if (!allRead(CollectionExport::intoPreset(search, ids, *preset)))
            return readFailed(console, search, database);
        code = kind->writerFor(*preset)->write(output);
    }
    else
    {
        // Only a program file reaches here, so `ids` holds exactly one sound.
        const auto program = search.program(ids.front());
        if (!program.has_value())
            return readFailed(console, search, database);
        code = kind->writerFor(*program)->write(output);
    }
    if (code != file::WriteError::noError)
        return console.writeError(output, code);
    console.out << exported << " sounds written to " << output.getFullPathName() << "\n";
    return exitSuccess;
}

int stats(const Console& console, CollectionDatabase& database)
{
    // Each label is paired with a query whose single row holds the count.
    const std::pair<const char*, const char*> counts[] = {
        {"sounds", "SELECT count(*) FROM sounds"},
        {"favourites", "SELECT count(*) FROM sounds WHERE mark = 1"},
        {"hidden", "SELECT count(*) FROM sounds WHERE mark = 2"},
        {"names", "SELECT count(*) FROM names"},
        {"sources", "SELECT count(*) FROM sources"},
        {"files", "SELECT count(*) FROM files"},
        {"tags", "SELECT count(DISTINCT tag) FROM tags"},
    };
    for (const auto& [label, sql] : counts)
    {
        // Each count gets a statement of its own. A failing step maps its SQLite result to a
        // collection error and ends the command.
        SqliteStatement count(database.getConnection(), sql);
        if (!count.step())
        {
            console.err << "solmira-cli: "
                        << describe(CollectionDatabase::errorOf(count.getLastResult()), database.getFile()) << "\n";
            return exitFileError;
        }
        console.out << juce::String(label).paddedRight(' ', 12) << count.integer(0) << "\n";
    }
    // Last comes the database file's path with its size in readable units.
    console.out << juce::String("file").paddedRight(' ', 12) << database.getFile().getFullPathName() << " ("
                << juce::File::descriptionOfSizeInBytes(database.getFile().getSize()) << ")\n";
    return exitSuccess;
}

int check(const Console& console, CollectionDatabase& database)
{
    const auto problems = checkCollection(database);
    for (const auto& problem : problems)
        console.out << problem << "\n";
    if (problems.isEmpty())
        console.out << "ok\n";
    // Any reported problem makes the exit code a file error; with none, "ok" is printed.
    return problems.isEmpty() ? exitSuccess : exitFileError;
}
} // namespace

int CollectionCommand::run(const CommandLine& commandLine, const Console& console)
{
    const auto what = commandLine.positional(1);
    const juce::StringArray known{"add", "search", "show", "tag", "untag", "mark", "export", "stats", "check"};
    // An unknown subcommand is rejected before the database is opened.
    if (!known.contains(what))
        return console.usageError("collection needs add, search, show, tag, untag, mark, export, stats or check");
    const auto database = openCollection(commandLine, console);
    if (database == nullptr)
        return exitFileError;
    if (what == "add")
        return add(commandLine, console, *database);
    if (what == "search")
        return search(commandLine, console, *database);
    if (what == "show")
        return show(commandLine, console, *database);
    if (what == "export")
        return exportSounds(commandLine, console, *database);
    if (what == "stats")
        return stats(console, *database);
    if (what == "check")
        return check(console, *database);
    // Only tag, untag and mark are left at this point.
    return changeMarks(commandLine, console, *database);
}
} // namespace solmira::cli
