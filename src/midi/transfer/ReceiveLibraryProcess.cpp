/*
 * Receives a whole library over the instrument's channel in four phases: programs, live sets,
 * scale tunings, then octave tunings. run copies the destination, receiveInto fills that copy
 * phase by phase with a fresh receiver for each, and run copies the sections back only on noError.
 * A failure in any phase returns that phase's code at once; a cancel during the programs ends as
 * cancelled, while later cancels only stop the tuning loops.
 */
#include "midi/transfer/ReceiveLibraryProcess.h"

#include "data/library/LiveSetBlockLayout.h"
#include "midi/communication/LiveSetDataReceiver.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/ProgramDataReceiver.h"
#include "midi/communication/TuningDataReceiver.h"

#include <memory>

namespace solmira::midi
{
using data::LibraryData;

MidiCommunicationResult ReceiveLibraryProcess::run(const Instrument& instrument)
{
    // The reception fills a copy that is handed over whole on success, so a failed or cancelled
    // reception leaves the caller's library as it was.
    auto received = std::make_unique<LibraryData>(destination);
    const auto code = receiveInto(*received, instrument.channel);
    if (code != MidiCommunicationResult::noError)
        return code;

    for (int i = 0; i < LibraryData::programCount; ++i)
        destination.program(i) = received->program(i);
    destination.liveSets() = received->liveSets();
    for (int k = 0; k < LibraryData::tuneScaleCount; ++k)
        destination.tuneScale(k) = received->tuneScale(k);
    for (int j = 0; j < LibraryData::tuneOctCount; ++j)
        destination.tuneOct(j) = received->tuneOct(j);
    return MidiCommunicationResult::noError;
}

MidiCommunicationResult ReceiveLibraryProcess::receiveInto(LibraryData& received, int channel)
{
    {
        ProgramDataReceiver receiver(channel);
        // The cancel check only ends the loop; the check just after it turns the cancel into a
        // cancelled result.
        for (int i = 0; i < LibraryData::programCount && !isCancelled(); ++i)
        {
            if (const auto code = receiver.receive(i); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            received.program(i) = receiver.getProgram();
            // Progress is the share done before the current program, so this phase never reaches 1
            // on its own; the live set phase sets it to 1.
            setProgress((float) i / LibraryData::programCount);
        }
    }
    if (isCancelled())
        return finishCancelled();

    {
        LiveSetDataReceiver receiver(channel);
        if (const auto code = receiver.receive(); code != MidiCommunicationResult::noError)
            return finishWithTexts(code);
        data::LiveSetBlockLayout::readEntries(receiver.getRecord(), received.liveSets());
        setProgress(1.0f);
    }

    // A cancel from here on only shortens the tuning phase: the programs are complete.
    {
        TuneScaleDataReceiver receiver(channel);
        // After a cancel in a tuning loop the loop just ends and the result is still noError;
        // tunings not yet received keep the values the copy took from destination.
        for (int k = 0; k < LibraryData::tuneScaleCount && !isCancelled(); ++k)
        {
            if (const auto code = receiver.receive(k); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            received.tuneScale(k) = receiver.getTuning();
            setProgress((float) k / LibraryData::tuneScaleCount);
        }
        setProgress(1.0f);
    }
    {
        TuneOctDataReceiver receiver(channel);
        for (int j = 0; j < LibraryData::tuneOctCount && !isCancelled(); ++j)
        {
            if (const auto code = receiver.receive(j); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            received.tuneOct(j) = receiver.getTuning();
            setProgress((float) j / LibraryData::tuneOctCount);
        }
    }
    setProgress(1.0f);
    return MidiCommunicationResult::noError;
}
} // namespace solmira::midi
