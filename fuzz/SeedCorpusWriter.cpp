// Writes the seed corpus of every fuzz target with our own writers (a library file of 500 programs
// is too large for a seed: the library fixtures stand for it):
//     make_fuzz_seed_corpus <fuzz/corpus folder>
// The test fixtures are copied beside these seeds by hand; see README.md.
#include "data/library/LibraryData.h"
#include "data/library/LiveSetDataXmlReaderWriter.h"
#include "data/program/ProgramData.h"
#include "data/program/ProgramInformationXmlReaderWriter.h"
#include "data/tuning/TuneOctData.h"
#include "data/tuning/TuneScaleData.h"
#include "data/tuning/TuningInformationXmlReaderWriter.h"
#include "file/container/PresetInformationXmlReaderWriter.h"
#include "file/container/SingleItemFileWriter.h"
#include "file/container/TonewrightFileHeaderReaderWriter.h"
#include "file/container/TonewrightLibraryLayout.h"
#include "file/zip/MemoryBasedZipBuilder.h"
#include "midi/sysex/SysExFormat.h"
#include "midi/sysex/SysExGenerator.h"

#include <cstdio>

namespace
{
// Returns the UTF-8 bytes of the text without a terminating zero, because the text targets take
// raw bytes as their whole input.
juce::MemoryBlock textBytes(const juce::String& text)
{
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

// Stores the bytes as corpus/target/name, creating the target's folder first. An earlier seed with
// the same name is replaced.
void save(const juce::File& corpus, const char* target, const char* name, const juce::MemoryBlock& bytes)
{
    const auto folder = corpus.getChildFile(target);
    folder.createDirectory();
    folder.getChildFile(name).replaceWithData(bytes.getData(), bytes.getSize());
}

// A container file as its writer leaves it, after the kind byte of the library_container target.
template <class Writer, class Record> juce::MemoryBlock containerSeed(std::uint8_t kind, const Record& record)
{
    // The writer only writes to a file, so its output goes through a temporary file that is read
    // back and then deleted.
    const auto file = juce::File::createTempFile(".seed");
    Writer{record}.write(file);
    // The kind byte comes first because library_container picks its reader by data[0] % 5, so
    // kinds 1, 2 and 3 reach the program, scale and octave readers.
    juce::MemoryBlock bytes{&kind, 1};
    juce::MemoryBlock written;
    file.loadFileAsData(written);
    file.deleteFile();
    bytes.append(written.getData(), written.getSize());
    return bytes;
}

// Returns the record's bare serialized block, with no container, in the form the
// serialized_section target hands to every deserializer.
juce::MemoryBlock serialized(const solmira::data::SerializableData& record)
{
    solmira::data::SerializedData out;
    record.serialize(out);
    return out.getBlock();
}

// A file of the earlier editor with count program entries (a real one holds 500).
juce::MemoryBlock earlierEditorFile(juce::uint32 count)
{
    using Layout = solmira::file::TonewrightLibraryLayout;
    // Each header carries a tag, the byte size of the body that follows it and an item count. The
    // file nests entries inside the program block, and the program block inside the file.
    const auto writeHeader = [](juce::OutputStream& out, const char* tag, std::size_t size, juce::uint32 items)
    {
        solmira::file::TonewrightFileHeaderReaderWriter header;
        header.header.tag = tag;
        header.header.size = static_cast<juce::uint32>(size);
        header.header.count = items;
        header.write(out);
    };
    juce::MemoryOutputStream entries;
    for (juce::uint32 i = 0; i < count; ++i)
    {
        // Each entry is a zeroed payload with a default program's record copied in at the layout's
        // record offset. With count 2 there are two such entries, and the program block header
        // below counts 2.
        juce::MemoryBlock payload(Layout::entryPayloadSize, true);
        solmira::data::ProgramData program;
        payload.copyFrom(program.getRecord().data(), Layout::recordOffset, Layout::recordSize);
        writeHeader(entries, Layout::programEntryTag, payload.getSize(), 1);
        entries.write(payload.getData(), payload.getSize());
    }
    juce::MemoryOutputStream blocks;
    // The blocks before and after the program block are written with size 0 and one item, so they
    // have no body.
    writeHeader(blocks, "40718LvsS", 0, 1);
    writeHeader(blocks, Layout::programBlockTag, entries.getDataSize(), count);
    blocks.write(entries.getData(), entries.getDataSize());
    writeHeader(blocks, "40718TunS", 0, 1);
    juce::MemoryOutputStream file;
    // The file header's size covers all block headers and bodies, because the whole blocks stream
    // is written directly after it.
    writeHeader(file, Layout::fileTag, blocks.getDataSize(), Layout::blockCount);
    file.write(blocks.getData(), blocks.getDataSize());
    return file.getMemoryBlock();
}

// This manifest text is used twice: alone for unit_manifest and inside the package for
// unit_package. It declares two parameters, with ranges 0 to 10 and -100 to 100.
const char* const manifest = R"({"header": {"platform": "solmira", "module": "osc", "api": "1.2-0", "dev_id": 1,
"prg_id": 2, "version": "1.0-0", "name": "Unit", "num_param": 2,
"params": [[0, 10, "", "Level"], [-100, 100, "%", "Depth"]]}})";

juce::MemoryBlock unitPackage()
{
    // The payload is zero-filled except for the four bytes UOSC at its start.
    juce::MemoryBlock payload(256, true);
    payload.copyFrom("UOSC", 0, 4);
    solmira::file::MemoryBasedZipBuilder builder;
    // The folder entry is added before the two files that are placed inside it.
    builder.addEntry("unit/", {}, 0);
    builder.addEntry("unit/manifest.json", textBytes(manifest), 5);
    builder.addEntry("unit/payload.bin", payload, 5);
    juce::MemoryOutputStream out;
    builder.writeToStream(out);
    return out.getMemoryBlock();
}

// Chunks of the midi_byte_parser target: a length byte (low four bits + 1) before each chunk.
juce::MemoryBlock inChunks(const juce::MemoryBlock& stream, std::size_t chunkSize)
{
    // Each chunk gets a length byte of chunk length minus one, which the parser target reads back
    // as byte % 16 + 1. chunkSize must therefore be 1 to 16. Example: 8 bytes in chunks of 3
    // become 02 plus 3 bytes, 02 plus 3 bytes, then 01 plus 2 bytes, 11 bytes in all.
    juce::MemoryOutputStream out;
    const auto* bytes = static_cast<const std::uint8_t*>(stream.getData());
    for (std::size_t offset = 0; offset < stream.getSize(); offset += chunkSize)
    {
        const auto length = std::min(chunkSize, stream.getSize() - offset);
        out.writeByte(static_cast<char>(length - 1));
        out.write(bytes + offset, length);
    }
    return out.getMemoryBlock();
}
} // namespace

int main(int argc, char** argv)
{
    // The program takes exactly one argument, the corpus folder. Any other argument count prints
    // the usage line and returns 2.
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: make_fuzz_seed_corpus <corpus folder>\n");
        return 2;
    }
    const juce::File corpus{juce::String::fromUTF8(argv[1])};

    // The records are defaults apart from the program's name. Each seed is then what the writers
    // produce for a near-default record.
    solmira::data::LibraryData library;
    solmira::data::ProgramData program;
    program.setName("Seed");
    solmira::data::TuneScaleData scale;
    solmira::data::TuneOctData octave;
    save(corpus, "library_container", "program", containerSeed<solmira::file::ProgramFileWriter>(1, program));
    save(corpus, "library_container", "scale", containerSeed<solmira::file::TuneScaleFileWriter>(2, scale));
    save(corpus, "library_container", "octave", containerSeed<solmira::file::TuneOctFileWriter>(3, octave));

    // The same records are saved serialized bare, for the target that runs the section reader and
    // every deserializer.
    save(corpus, "serialized_section", "program", serialized(program));
    save(corpus, "serialized_section", "scale", serialized(scale));
    save(corpus, "serialized_section", "octave", serialized(octave));
    save(corpus, "serialized_section", "live-sets", serialized(library.liveSets()));

    solmira::data::ProgramInformation programInformation;
    programInformation.programmer = "Maker";
    programInformation.comment = "A comment";
    save(corpus, "information_xml", "program",
         textBytes(solmira::data::ProgramInformationXmlReaderWriter::toText(programInformation)));
    solmira::data::TuneScaleInformation scaleInformation;
    scaleInformation.programmer = "Maker";
    // The comment holds <, &, > and quotes so that the seed contains the writer's handling of
    // characters special in XML.
    scaleInformation.comment = "<&> \"quoted\"";
    save(corpus, "information_xml", "scale",
         textBytes(solmira::data::TuneScaleInformationXmlReaderWriter::toText(scaleInformation)));
    save(corpus, "information_xml", "preset",
         textBytes(solmira::file::PresetInformationXmlReaderWriter::toText(solmira::data::PresetInformation{})));
    save(corpus, "information_xml", "live-sets",
         textBytes(solmira::data::LiveSetDataXmlReaderWriter::toText(library.liveSets())));

    save(corpus, "unit_manifest", "oscillator", textBytes(manifest));
    save(corpus, "unit_package", "oscillator", unitPackage());
    // Two programs instead of 500 keep the seed small while the program block still holds more
    // than one entry.
    save(corpus, "earlier_editor_import", "two-programs", earlierEditorFile(2));

    // The generator uses device 0 and the same family code the sysex_analyzer target analyzes
    // with.
    const solmira::midi::SysExGenerator generator{0, solmira::midi::SysExFormat::instrumentFamilyCode};
    // The records are zero-filled, so the dumps differ only in their kind and size.
    const juce::MemoryBlock programRecord(336, true), scaleRecord(384, true), octaveRecord(36, true);
    save(corpus, "sysex_analyzer", "device-inquiry", solmira::midi::SysExGenerator::makeDeviceInquiry());
    save(corpus, "sysex_analyzer", "program-dump", generator.makeProgramDump(3, programRecord));
    save(corpus, "sysex_analyzer", "scale-dump", generator.makeTuneScaleDump(1, scaleRecord));
    save(corpus, "sysex_analyzer", "octave-dump", generator.makeCurrentTuneOctDump(octaveRecord));
    save(corpus, "sysex_analyzer", "unit-dump", generator.makeUserUnitDump(1, 0, juce::MemoryBlock(64, true)));

    // The stream is a dump followed by short messages: a note-on, a running-status note, a clock
    // byte and a program change. The parser therefore has to finish a SysEx message before
    // handling these.
    auto stream = generator.makeCurrentTuneOctDump(octaveRecord);
    const std::uint8_t shortMessages[] = {0x90, 0x3C, 0x64, 0x3E, 0x40, 0xF8, 0xC0, 0x05};
    stream.append(shortMessages, sizeof(shortMessages));
    // Chunks of 3 split messages across chunks, and chunks of 16 deliver them nearly whole. 16 is
    // the largest chunk the target reads.
    save(corpus, "midi_byte_parser", "dump-and-notes-in-3", inChunks(stream, 3));
    save(corpus, "midi_byte_parser", "dump-and-notes-in-16", inChunks(stream, 16));
    return 0;
}
