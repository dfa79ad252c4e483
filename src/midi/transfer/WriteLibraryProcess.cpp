/*
 * Writes a whole library to the instrument on one channel, in four stages: every program, the
 * scale tunings, the octave tunings, then the live sets. Each stage stops at the first failing
 * code, which is shown through finishWithTexts. A cancel request is checked before every entry and
 * between stages. The live sets go in by reading the instrument's block, changing the entries and
 * sending it back.
 */
#include "midi/transfer/WriteLibraryProcess.h"

#include "data/library/LiveSetBlockLayout.h"
#include "midi/communication/LiveSetDataReceiver.h"
#include "midi/communication/LiveSetDataTransmitter.h"
#include "midi/communication/MidiCommunicationResult.h"
#include "midi/communication/ProgramDataTransmitter.h"
#include "midi/communication/TuningDataTransmitter.h"

namespace solmira::midi
{
using data::LibraryData;

MidiCommunicationResult WriteLibraryProcess::run(const Instrument& instrument)
{
    const auto channel = instrument.channel;
    {
        ProgramDataTransmitter transmitter(channel);
        for (int k = 0; k < LibraryData::programCount && !isCancelled(); ++k)
        {
            if (const auto code = transmitter.transmit(k, source.program(k)); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            setProgress((float) k / LibraryData::programCount);
        }
    }
    {
        TuneScaleDataTransmitter transmitter(channel);
        for (int i = 0; i < LibraryData::tuneScaleCount && !isCancelled(); ++i)
        {
            if (const auto code = transmitter.transmit(i, source.tuneScale(i));
                code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            setProgress((float) i / LibraryData::tuneScaleCount);
        }
    }
    {
        TuneOctDataTransmitter transmitter(channel);
        for (int j = 0; j < LibraryData::tuneOctCount && !isCancelled(); ++j)
        {
            if (const auto code = transmitter.transmit(j, source.tuneOct(j)); code != MidiCommunicationResult::noError)
                return finishWithTexts(code);
            setProgress((float) j / LibraryData::tuneOctCount);
        }
    }
    // Reached after all three loops, or after one stopped early on a cancel request, which is
    // reported here.
    if (isCancelled())
        return finishCancelled();

    // The block holds more than the entries: send the instrument's own bytes back unchanged.
    juce::MemoryBlock block;
    {
        // Fetched only after every entry is written, so an earlier cancel or failure leaves the
        // instrument's live sets untouched.
        LiveSetDataReceiver receiver(channel);
        if (const auto code = receiver.receive(); code != MidiCommunicationResult::noError)
            return finishWithTexts(code);
        block = receiver.getRecord();
    }
    if (isCancelled())
        return finishCancelled();

    // Puts the library's live set entries into the received block before the whole block is sent
    // back.
    data::LiveSetBlockLayout::writeEntries(source.liveSets(), block);
    LiveSetDataTransmitter transmitter(channel);
    if (const auto code = transmitter.transmit(block); code != MidiCommunicationResult::noError)
        return finishWithTexts(code);
    return MidiCommunicationResult::noError;
}
} // namespace solmira::midi
