#pragma once

namespace solmira::data
{
class ProgramData;
class TuneScaleData;
class TuneOctData;

/** Where the current-edit objects hand the current program and tunings for live transmission to the
    instrument. The MIDI layer implements it and registers with each current-edit object, so the data
    model needs no MIDI header.

    Called on the message thread; an implementation copies what it needs before returning and decides
    itself whether to send (not while a transfer runs).
*/
class CurrentDataTransmission
{
public:
    virtual ~CurrentDataTransmission() = default;

    virtual void transmitCurrentProgram(const ProgramData& program) = 0;
    virtual void transmitCurrentTuneScale(const TuneScaleData& scale) = 0;
    virtual void transmitCurrentTuneOct(const TuneOctData& octave) = 0;
};
} // namespace solmira::data
