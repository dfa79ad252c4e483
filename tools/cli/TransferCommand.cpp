/*
 * Implements the receive and send commands, which move libraries, programs, tunings and user unit
 * slot listings between the instrument and files or the console. Each subcommand checks its words,
 * then loads or prepares the data. Before sending, it gets the user's consent to overwrite the
 * instrument's memory. It then builds a transfer process and hands it to runOnInstrument, which
 * chooses the ports and runs the process headless with progress and Ctrl+C handling. On success
 * runOnInstrument calls a keepResult callback, which writes or prints the data the process filled
 * in.
 */
#include "TransferCommand.h"

#include "base/ExitDeadline.h"

#include "InstrumentPorts.h"
#include "InterruptHandler.h"
#include "LibraryFile.h"
#include "ProgramNumberList.h"
#include "SlotArgument.h"
#include "TransferProgress.h"
#include "file/FileExtensionChecker.h"
#include "file/container/FileKind.h"
#include "file/container/SingleItemFileReader.h"
#include "file/container/SingleItemFileWriter.h"
#include "localisation/LocalisationTable.h"
#include "midi/MidiDeviceManager.h"
#include "midi/communication/HeadlessMidiCommunicationRunner.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/transfer/ReceiveLibraryProcess.h"
#include "midi/transfer/ReceiveSelectedProgramProcess.h"
#include "midi/transfer/ReceiveTuningProcess.h"
#include "midi/transfer/ReceiveUserDataProcess.h"
#include "midi/transfer/TransmitTuningProcess.h"
#include "midi/transfer/WriteLibraryProcess.h"
#include "midi/transfer/WriteSelectedProgramProcess.h"

#include <functional>
#include <memory>
#include <thread>

namespace solmira::cli
{
namespace
{
using data::LibraryData;

juce::File fileAt(const juce::String& path)
{
    // A relative path resolves against the current working directory; an absolute path stands as
    // given.
    return juce::File::getCurrentWorkingDirectory().getChildFile(path);
}

// Chooses the instrument's ports, runs the process on them with progress on err; an exit code.
// After a transfer that succeeded, keepResult (which writes or prints what was received) runs while
// the ports close on a thread of their own: closing takes a few round trips to the MIDI service,
// which the file need not wait for. No MIDI is used on the message thread meanwhile.
int runOnInstrument(const CommandLine& commandLine, const Console& console, midi::MidiCommunicationProcess& process,
                    const std::function<int()>& keepResult = {})
{
    // --in and --out are either both given or both missing. When they are given, no search runs.
    if (commandLine.hasValue("in") != commandLine.hasValue("out"))
        return console.usageError("--in and --out go together");
    if (commandLine.hasValue("in"))
        InstrumentPorts::useNamed(commandLine.value("in"), commandLine.value("out"));
    else if (!InstrumentPorts::scan())
    {
        console.err << localisation::getLocalisedString("ConnectionErrorNotFoundsolmira") << "\n";
        return exitMidiError;
    }

    TransferProgress progress(console);
    // The runner reports progress through this callback; its third argument is not used.
    midi::HeadlessMidiCommunicationRunner runner([&](float value, const juce::String& status, const juce::String&)
                                                 { progress.show(value, status); });
    bool interrupted = false;
    {
        // The Scope lives only while runner.run runs, so a Ctrl+C before or after the transfer
        // ends the program at once.
        const InterruptHandler::Scope ctrlC(
            [&]
            {
                interrupted = true;
                // A process that can be canceled is asked to stop through the runner. Any other
                // process runs to its end, and the user is told that a second Ctrl+C will end the
                // program now.
                if (process.isCancelable())
                    runner.cancel();
                else
                {
                    progress.finish();
                    console.err << "solmira-cli: this transfer cannot stop half-way and ends in a moment; "
                                   "Ctrl+C again ends the program now\n";
                }
            });
        runner.run(process.getTitle(), process);
    }
    progress.finish();
    const auto code = runner.getLastResultCode();
    // When the ports could not be opened, the last status text is the only message shown.
    if (code == midi::MidiCommunicationResult::failedToOpenDialog)
    {
        console.err << "solmira-cli: " << progress.getLastStatus() << "\n";
        return exitMidiError;
    }
    // Whatever the process made of it, an interrupted command writes nothing.
    if (interrupted)
    {
        console.err << "solmira-cli: " << midi::getResultStatusText(midi::MidiCommunicationResult::canceled) << "\n";
        return exitMidiError;
    }
    // The process decides which result codes count as success.
    if (!process.isSuccess(code))
    {
        console.err << "solmira-cli: " << midi::getResultStatusText(code) << "\n"
                    << midi::getResultDetailText(code) << "\n";
        return exitMidiError;
    }
    // The send commands pass no keepResult and return here; their ports are not closed on a thread
    // of their own.
    if (!keepResult)
        return exitSuccess;
    auto* manager = midi::MidiDeviceManager::getInstance();
    // The ports close on this thread while keepResult writes or prints what was received.
    std::thread closing([manager] { manager->closePorts(); });
    const auto exitCode = keepResult();
    // The file is in place: from here, closing the ports may not hold the process longer than the
    // bound (a libjack client that never answers its close was seen to).
    console.out.flush();
    console.err.flush();
    base::startExitDeadline(exitCode, exitDeadlineMs);
    closing.join();
    return exitCode;
}

int saveLibrary(const Console& console, const juce::File& output, const LibraryData& library)
{
    const auto code = LibraryFile::save(output, library);
    // Converts a write failure into the console's error exit code.
    return code == file::WriteError::noError ? exitSuccess : console.writeError(output, code);
}

// Whether the instrument's memory may be overwritten: --yes, or a yes from the user.
bool mayOverwrite(const CommandLine& commandLine, const Console& console)
{
    if (commandLine.hasFlag("yes"))
        return true;
    // With no terminal to read a yes from, the command refuses instead of waiting for an answer no
    // one can type.
    if (console.in == nullptr)
    {
        console.err << "solmira-cli: sending overwrites the instrument's memory; standard input is not a terminal, "
                       "so confirm with --yes\n";
        return false;
    }
    return console.confirm("Overwrite the instrument's memory?");
}

void printSlot(const char* kind, int index, const data::UserSlotData& slot, std::ostream& out)
{
    // The printed number is one-based: index 0 prints as "oscillator 1: ".
    out << kind << " " << (index + 1) << ": ";
    // A slot whose name is empty counts as empty.
    if (slot.nameText().isEmpty())
        out << "(empty)\n";
    else
        out << slot.nameText() << " " << slot.unitVersionText() << " (API " << slot.apiVersionText() << ")\n";
}

// Prints what each user unit slot of the instrument holds, one-based within its kind.
int receiveUserData(const CommandLine& commandLine, const Console& console)
{
    auto userData = std::make_unique<data::UserData>();
    midi::ReceiveUserDataProcess process(*userData);
    // The callback reads userData only after the process has filled it, and prints the four kinds
    // of slot in a fixed order.
    return runOnInstrument(commandLine, console, process,
                           [&]
                           {
                               for (int i = 0; i < data::UserData::numOscillators; ++i)
                                   printSlot("oscillator", i, userData->oscillator(i), console.out);
                               for (int i = 0; i < data::UserData::numModulationEffects; ++i)
                                   printSlot("modulation", i, userData->modulationEffect(i), console.out);
                               for (int i = 0; i < data::UserData::numDelayEffects; ++i)
                                   printSlot("delay", i, userData->delayEffect(i), console.out);
                               for (int i = 0; i < data::UserData::numReverbEffects; ++i)
                                   printSlot("reverb", i, userData->reverbEffect(i), console.out);
                               return exitSuccess;
                           });
}

// A program file (.smraprog) takes exactly one program. Any other output is a library file whose
// received slots are replaced and whose other slots are kept.
int receivePrograms(const CommandLine& commandLine, const Console& console, const ProgramNumberList& numbers)
{
    const auto& slots = numbers.getSlots();
    const auto chosen = fileAt(commandLine.value("output"));
    // The output's kind decides. "-o lead.smraprog" with "programs 3" writes one program file; a
    // name of any other kind is treated as a library.
    if (const auto* kind = file::FileKind::of(chosen);
        kind != nullptr && kind->content == file::FileKind::Content::program)
    {
        // Several programs into a program file are refused before any MIDI is used.
        if (slots.size() != 1)
            return console.usageError("a program file holds one program; receive several programs into a "
                                      ".smralib file");
        auto received = std::make_unique<LibraryData>();
        // The process fills a whole library, and each program keeps its own slot. That is why the
        // writer reads program(slots.front()): "programs 3" reads slot 2.
        midi::ReceiveSelectedProgramProcess process(slots, *received);
        return runOnInstrument(
            commandLine, console, process,
            [&]
            {
                const auto code = file::ProgramFileWriter(received->program(slots.front())).write(chosen);
                return code == file::WriteError::noError ? exitSuccess : console.writeError(chosen, code);
            });
    }

    // Any other name becomes a library file: "-o out.txt" writes out.smralib.
    const auto output = file::FileExtensionChecker(".smralib").withExtension(chosen);
    auto library = std::make_unique<LibraryData>();
    // An existing library is loaded first, so the slots not received keep their content. A missing
    // file starts from a new LibraryData.
    if (output.existsAsFile())
        if (const auto code = LibraryFile::load(output, *library); code != file::ReadError::noError)
            return console.readError(output, code);
    midi::ReceiveSelectedProgramProcess process(slots, *library);
    return runOnInstrument(commandLine, console, process, [&] { return saveLibrary(console, output, *library); });
}

/** Receives one user tuning with Process and writes it as a tuning file with Writer. */
template <class Tuning, class Process, class Writer>
int receiveTuningFile(const CommandLine& commandLine, const Console& console, int slot, const juce::File& output)
{
    Tuning tuning;
    // The process fills tuning, which the callback writes out only after a successful transfer.
    Process process(slot, tuning);
    return runOnInstrument(commandLine, console, process,
                           [&]
                           {
                               const auto code = Writer(tuning).write(output);
                               return code == file::WriteError::noError ? exitSuccess
                                                                        : console.writeError(output, code);
                           });
}

int receiveTuning(const CommandLine& commandLine, const Console& console, const SlotArgument& slot)
{
    const auto scale = slot.getKind() == SlotArgument::Kind::scale;
    // The extension follows the kind: .smratuns for a scale, .smratuno for an octave tuning.
    const auto output = file::FileExtensionChecker(scale ? ".smratuns" : ".smratuno")
                            .withExtension(fileAt(commandLine.value("output")));
    if (scale)
        return receiveTuningFile<data::TuneScaleData, midi::ReceiveTuneScaleProcess, file::TuneScaleFileWriter>(
            commandLine, console, slot.getSlot(), output);
    return receiveTuningFile<data::TuneOctData, midi::ReceiveTuneOctProcess, file::TuneOctFileWriter>(
        commandLine, console, slot.getSlot(), output);
}

/** Reads a tuning file with Reader and, once the user agreed, sends it with Process. */
template <class Tuning, class Reader, class Process>
int sendTuningFile(const CommandLine& commandLine, const Console& console, int slot, const juce::File& input)
{
    Tuning tuning;
    // The file is read before the user is asked, so a bad file fails without a prompt.
    if (const auto code = Reader(tuning).read(input); code != file::ReadError::noError)
        return console.readError(input, code);
    // A refusal returns the usage exit code before any port is searched.
    if (!mayOverwrite(commandLine, console))
        return exitUsage;
    Process process(slot, tuning);
    return runOnInstrument(commandLine, console, process);
}

int sendTuning(const CommandLine& commandLine, const Console& console, const SlotArgument& slot,
               const juce::File& input)
{
    if (slot.getKind() == SlotArgument::Kind::scale)
        return sendTuningFile<data::TuneScaleData, file::TuneScaleFileReader, midi::TransmitTuneScaleProcess>(
            commandLine, console, slot.getSlot(), input);
    return sendTuningFile<data::TuneOctData, file::TuneOctFileReader, midi::TransmitTuneOctProcess>(
        commandLine, console, slot.getSlot(), input);
}
} // namespace

int TransferCommand::receive(const CommandLine& commandLine, const Console& console)
{
    const auto& words = commandLine.getPositionals();
    const auto what = commandLine.positional(1);
    // user-data writes no file, so it is matched before -o is required.
    if (what == "user-data" && words.size() == 2)
        return receiveUserData(commandLine, console);
    if (!commandLine.hasValue("output"))
        return console.usageError("receive needs -o FILE");

    if (what == "library" && words.size() == 2)
    {
        // The output gets the library extension whatever name was given.
        const auto output = file::FileExtensionChecker(".smralib").withExtension(fileAt(commandLine.value("output")));
        auto library = std::make_unique<LibraryData>();
        midi::ReceiveLibraryProcess process(*library);
        return runOnInstrument(commandLine, console, process, [&] { return saveLibrary(console, output, *library); });
    }
    if (what == "programs" && words.size() == 3)
    {
        // Numbers are written as in "receive programs 1-10,25 -o set.smralib", checked against the
        // library's program count.
        const ProgramNumberList numbers(commandLine.positional(2), LibraryData::programCount);
        if (!numbers.isValid())
            return console.usageError("bad program numbers '" + commandLine.positional(2) + "'");
        return receivePrograms(commandLine, console, numbers);
    }
    if (what == "tuning" && words.size() == 4)
    {
        // Word 2 is the kind and word 3 the number, as in "receive tuning scale 2 -o a".
        const auto slot = SlotArgument::tuning(commandLine.positional(2), commandLine.positional(3));
        if (slot.getError().isNotEmpty())
            return console.usageError(slot.getError());
        return receiveTuning(commandLine, console, slot);
    }
    // Any other word, or a known word with the wrong word count, ends here.
    return console.usageError("receive needs user-data, library, programs LIST or tuning scale|octave N");
}

int TransferCommand::send(const CommandLine& commandLine, const Console& console)
{
    const auto& words = commandLine.getPositionals();
    const auto what = commandLine.positional(1);

    // Three words: send, library and FILE.
    if (what == "library" && words.size() == 3)
    {
        const auto input = fileAt(commandLine.positional(2));
        auto library = std::make_unique<LibraryData>();
        // The library is loaded before the user is asked, so a bad file fails without a prompt.
        if (const auto code = LibraryFile::load(input, *library); code != file::ReadError::noError)
            return console.readError(input, code);
        if (!mayOverwrite(commandLine, console))
            return exitUsage;
        midi::WriteLibraryProcess process(*library);
        return runOnInstrument(commandLine, console, process);
    }
    if (what == "programs" && words.size() == 4)
    {
        // The numbers are checked before the file is read, so a bad list fails without reading it.
        const ProgramNumberList numbers(commandLine.positional(3), LibraryData::programCount);
        if (!numbers.isValid())
            return console.usageError("bad program numbers '" + commandLine.positional(3) + "'");
        const auto input = fileAt(commandLine.positional(2));
        auto library = std::make_unique<LibraryData>();
        if (const auto code = LibraryFile::load(input, *library); code != file::ReadError::noError)
            return console.readError(input, code);
        if (!mayOverwrite(commandLine, console))
            return exitUsage;
        // The process gets the zero-based slots and the whole loaded library.
        midi::WriteSelectedProgramProcess process(numbers.getSlots(), *library);
        return runOnInstrument(commandLine, console, process);
    }
    if (what == "tuning" && words.size() == 5)
    {
        const auto slot = SlotArgument::tuning(commandLine.positional(2), commandLine.positional(3));
        if (slot.getError().isNotEmpty())
            return console.usageError(slot.getError());
        // Word 4 is the tuning file, read by the reader for the slot's kind.
        return sendTuning(commandLine, console, slot, fileAt(commandLine.positional(4)));
    }
    return console.usageError("send needs library FILE, programs FILE LIST or tuning scale|octave N FILE");
}
} // namespace solmira::cli
