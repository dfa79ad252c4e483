#pragma once

#include "midi/communication/MidiCommunicationProcess.h"

namespace solmira::midi
{
/** The shape every transfer process shares: the opening texts, the device inquiry, then the
    exchanges of the process itself on the channel the instrument reported.

    A process that shows texts sets its status text at the start and the texts of the first
    failure; one without a status text sets no texts at all.
*/
class TransferProcess : public MidiCommunicationProcess
{
public:
    /** What sets one process apart in the window: its texts and whether it can be cancelled. */
    struct Description
    {
        const char* titleId;  ///< localisation id of the window title
        const char* statusId; ///< localisation id of the opening status text; nullptr: no texts at all
        bool cancelable;      ///< whether the process looks at a cancel request between exchanges
    };

    /** What the device inquiry learnt of the instrument. */
    struct Instrument
    {
        int channel;            ///< the global channel every later message is built for
        bool predatesUserUnits; ///< whether its software knows no user unit transfers
    };

    explicit TransferProcess(const Description& processDescription)
        : description(processDescription)
    {
    }

    MidiCommunicationResult execute() final;
    bool isSuccess(MidiCommunicationResult code) const final { return code == MidiCommunicationResult::noError; }
    juce::String getTitle() const final;
    bool isCancelable() const final { return description.cancelable; }

protected:
    /** The exchanges after a successful device inquiry; returns the result code. Worker thread. */
    virtual MidiCommunicationResult run(const Instrument& instrument) = 0;

    /** Shows the texts of code when the process shows texts; returns code. */
    MidiCommunicationResult fail(MidiCommunicationResult code);

private:
    const Description description;
};
} // namespace solmira::midi
